#pragma once
// The PDF writers' way to a file: a QIODevice over a file the caller has opened (a new temporary file), so
// that nothing reopens the file by its name, whatever bytes the name holds, and a link planted at that name
// is never written through.
//
// QPainter::end() reports no write error of the PDF it finishes, so the device keeps the first one itself.
// `verify` then makes sure the file on disk is a whole PDF: no write failed, the data reached the disk
// (fsync, where a full disk may show itself late), the file begins with "%PDF-" and ends with "%%EOF". Only
// a file that passes may replace an older one.

#include "common/errors.h"
#include "common/file_descriptor.h"

#include <QIODevice>

#include <filesystem>
#include <string_view>

namespace volpe {

class PdfOutput : public QIODevice {
public:
    // `fd` must stay open while the device is used; the device is opened for writing.
    explicit PdfOutput(FileDescriptor& fd);

    bool isSequential() const override { return true; }
    // The errno of the first write that failed; 0 when none did.
    int error() const { return error_; }

    // Throws VolpeError `number` (75 for a denied access) naming `file` (the target the operator knows) and
    // the cause when the PDF written is not whole.
    void verify(const std::filesystem::path& file, int number) const;

protected:
    qint64 readData(char* data, qint64 maxlen) override;
    qint64 writeData(const char* data, qint64 len) override;

private:
    FileDescriptor& fd_;
    int error_ = 0;
};

// The end of a whole PDF: "%%EOF" followed by nothing but line ends and blanks.
bool ends_with_eof(std::string_view tail);

} // namespace volpe

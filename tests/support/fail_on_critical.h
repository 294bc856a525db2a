#pragma once
// Turns every qCritical message into a failure of the running Qt test while an instance lives (the screen
// adapter reports a control name its window lacks through qCritical). Other messages go on to the handler
// that was installed before. A test that checks a critical message itself passes its own handler, which then
// gets the message instead of the test failing. Instances nest (the newest one handles critical messages) and
// must end in the reverse order of their start; the last one to end puts back the handler it found.
//
// Header-only, for Qt Test executables (the support library links no Qt).

#include <QString>
#include <QTest>
#include <QtGlobal>

#include <cstdio>
#include <functional>
#include <utility>

namespace volpe::test {

class FailOnCritical {
public:
    using Handler = std::function<void(const QString&)>;

    FailOnCritical() : FailOnCritical(fail_running_test) {}
    explicit FailOnCritical(Handler on_critical) : on_critical_(std::move(on_critical)), outer_(active()) {
        if (outer_)
            previous_ = outer_->previous_;
        else
            previous_ = qInstallMessageHandler(&FailOnCritical::handle);
        active() = this;
    }
    ~FailOnCritical() {
        active() = outer_;
        if (!outer_)
            qInstallMessageHandler(previous_);
    }
    FailOnCritical(const FailOnCritical&) = delete;
    FailOnCritical& operator=(const FailOnCritical&) = delete;

    static void fail_running_test(const QString& message) {
        const QByteArray text = ("qCritical: " + message).toLocal8Bit();
        QTest::qFail(text.constData(), __FILE__, __LINE__);
    }

private:
    static FailOnCritical*& active() {
        static FailOnCritical* instance = nullptr;
        return instance;
    }

    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& message) {
        FailOnCritical* self = active();
        if (self && type == QtCriticalMsg)
            self->on_critical_(message);
        else if (self && self->previous_)
            self->previous_(type, context, message);
        else
            std::fputs(qPrintable(qFormatLogMessage(type, context, message) + QLatin1Char('\n')), stderr);
    }

    Handler on_critical_;
    FailOnCritical* outer_ = nullptr;
    QtMessageHandler previous_ = nullptr;
};

} // namespace volpe::test

#pragma once
// `Picture_semaf`: the small picture beside the button row, a red circle telling the operator that a check
// is waiting to be finished and saved.

#include <QWidget>

namespace volpe {

class PictureSemaf : public QWidget {
    Q_OBJECT
public:
    explicit PictureSemaf(QWidget* parent = nullptr);
    QSize sizeHint() const override { return {28, 28}; }

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace volpe

#pragma once
// `Picture_semaf`: the small picture beside the button row, a circle telling the operator whether a check
// is waiting to be finished and saved: red, or the colour the console set as its background (green).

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

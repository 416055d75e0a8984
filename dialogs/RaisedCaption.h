#pragma once
// A caption in large letters that stand out from the dialog: a light edge above and to the left,
// a shadow below and to the right.

#include <QLabel>

class RaisedCaption : public QLabel {
    Q_OBJECT
public:
    RaisedCaption(const QString& text, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};

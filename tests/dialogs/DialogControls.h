#pragma once
// Reaching a dialog's controls by their object names, as a user reaches them by sight.

#include <gtest/gtest.h>

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>

template <typename Widget>
Widget* Child(QDialog& dialog, const char* name) {
    auto* widget = dialog.findChild<Widget*>(name);
    EXPECT_NE(widget, nullptr) << "no control " << name;
    return widget;
}

inline QLineEdit* Field(QDialog& dialog, const char* name) { return Child<QLineEdit>(dialog, name); }

inline void Click(QDialog& dialog, const char* name) {
    if (auto* button = Child<QPushButton>(dialog, name)) button->click();
}

#pragma once
// Reaching a dialog's controls by their object names, as a user reaches them by sight.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QDialog>
#include <QGridLayout>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <string>
#include <vector>

template <typename Widget>
Widget* Child(QDialog& dialog, const char* name)
{
    auto* widget = dialog.findChild<Widget*>(name);
    EXPECT_NE(widget, nullptr) << "no control " << name;
    return widget;
}

inline QLineEdit* Field(QDialog& dialog, const char* name)
{
    return Child<QLineEdit>(dialog, name);
}

inline void Click(QDialog& dialog, const char* name)
{
    if (auto* button = Child<QPushButton>(dialog, name))
        button->click();
}

// What a label or button shows, or the object name of any other control: enough to tell the
// items of a layout row apart.
inline std::string ShownAs(const QLayoutItem* item)
{
    const QWidget* widget = item ? item->widget() : nullptr;
    if (widget == nullptr)
        return "(nothing)";
    if (auto* label = qobject_cast<const QLabel*>(widget))
        return "label " + label->text().toStdString();
    if (auto* button = qobject_cast<const QAbstractButton*>(widget))
        return "button " + button->text().toStdString();
    return widget->objectName().toStdString();
}

// The rows of a grid as shown, left to right; a control spanning several columns is met once.
inline std::vector<std::vector<std::string>> RowsOf(const QGridLayout& grid)
{
    std::vector<std::vector<std::string>> rows;
    for (int row = 0; row < grid.rowCount(); ++row) {
        std::vector<std::string> shown;
        for (int column = 0; column < grid.columnCount(); ++column) {
            QLayoutItem* item = grid.itemAtPosition(row, column);
            if (item != nullptr && (column == 0 || item != grid.itemAtPosition(row, column - 1)))
                shown.push_back(ShownAs(item));
        }
        rows.push_back(shown);
    }
    return rows;
}

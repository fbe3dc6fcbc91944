#pragma once

#include <QTreeWidgetItem>

class TShaderOutput;

// A row of the user-parameters list: the parameter output it shows.
class ParameterListViewItem : public QTreeWidgetItem {
public:
    explicit ParameterListViewItem(TShaderOutput* parameter) : parameter(parameter) {}

    // Writes the parameter's texts into the eight columns.
    void fill();

    TShaderOutput* parameter;
};

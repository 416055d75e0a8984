// Stands in until the window half of the HTML map reader defines OpenMapsOfHtmlFile.
#include "app/ChildFactory.h"

void OpenMapsOfHtmlFile(const QString&, QWidget*) {}

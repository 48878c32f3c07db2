/*
 * Raises the combo box's minimum width to its size hint's width and leaves the minimum height as
 * it is.
 */
#include "Wendle_ContentsComboBox.h"

namespace Wendle {

ContentsComboBox::ContentsComboBox(QWidget * parent) : QComboBox(parent) {
	setSizeAdjustPolicy(QComboBox::AdjustToContents);
}


QSize ContentsComboBox::minimumSizeHint() const {
	return QComboBox::minimumSizeHint().expandedTo(QSize(sizeHint().width(), 0));
}

} // namespace Wendle

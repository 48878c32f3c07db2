/*	A combo box of font sizes. */
#include "Wendle_ComboBoxFontSize.h"

#include <QDoubleValidator>
#include <QLineEdit>

#include "Wendle_Locale.h"

namespace Wendle {

// Offers a list of point sizes in an editable combo box; setFontSize() searches the item data,
// while currentFontSize() parses the visible text, so picked and typed sizes are read alike.
ComboBoxFontSize::ComboBoxFontSize(QWidget * parent) :
	QComboBox(parent)
{
	setEditable(true);
	setInsertPolicy(QComboBox::NoInsert);
	static const int SIZES[] = { 6, 7, 8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72 };
	for (int s : SIZES)
		addItem(QString::number(s), static_cast<double>(s));
	lineEdit()->setValidator(new QDoubleValidator(1, 400, 1, this));
	setFontSize(10);
}


double ComboBoxFontSize::currentFontSize() const {
	bool ok = false;
	double v = Locale().toDouble(currentText().trimmed(), &ok);
	// The C locale is the second try, so "10.5" is read even when the program's number format
	// rejects it.
	if (!ok)
		v = QLocale::c().toDouble(currentText().trimmed(), &ok);
	return ok && v > 0 ? v : 0;
}


void ComboBoxFontSize::setFontSize(double size) {
	const int idx = findData(size);
	if (idx >= 0)
		setCurrentIndex(idx);
	else
		setEditText(Locale().toString(size, 'g', 4));
}

} // namespace Wendle

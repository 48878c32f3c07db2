/*	A combo box of font sizes. */
#ifndef Wendle_ComboBoxFontSizeH
#define Wendle_ComboBoxFontSizeH

#include <QComboBox>

namespace Wendle {

/*! The usual point sizes from 6 to 72; a size not in the list is typed. */
class ComboBoxFontSize : public QComboBox {
	Q_OBJECT
public:
	explicit ComboBoxFontSize(QWidget * parent = nullptr);

	/*! The chosen size in points; 0 when the text is no positive number. */
	double currentFontSize() const;
	/*! Shows the size (added as text when not in the list). */
	void setFontSize(double size);
};

} // namespace Wendle

#endif // Wendle_ComboBoxFontSizeH

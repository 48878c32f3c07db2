/*	A combo box as wide as its longest entry, also as its minimum. */
#ifndef Wendle_ContentsComboBoxH
#define Wendle_ContentsComboBoxH

#include <QComboBox>

namespace Wendle {

/*! A plain combo box measures its minimum once and keeps it when entries come later: this
	one never gets less than its size hint's width, which follows its entries and its font.
*/
class ContentsComboBox : public QComboBox {
	Q_OBJECT
public:
	explicit ContentsComboBox(QWidget * parent = nullptr);

	QSize minimumSizeHint() const override;
};

} // namespace Wendle

#endif // Wendle_ContentsComboBoxH

/*	Keyword-list entries as the user reads them: the translated description on screen, the
	keyword that files hold only in the tool tip.
*/
#ifndef VlrKeywordTextH
#define VlrKeywordTextH

#include <QString>
#include <QVariant>

class QComboBox;

namespace VlrKeywordText {

/*! The translated description of entry index of the keyword category. */
QString description(const char * category, int index);

/*! Appends an item that shows the description, has the keyword as its tool tip and data as its item data. */
void addItem(QComboBox * combo, const char * category, int index, const QVariant & data = QVariant());

} // namespace VlrKeywordText

#endif // VlrKeywordTextH

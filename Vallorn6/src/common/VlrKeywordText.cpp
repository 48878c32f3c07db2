#include "VlrKeywordText.h"

#include <QComboBox>
#include <QCoreApplication>

#include <VALLORN_KeywordList.h>

namespace VlrKeywordText {

QString description(const char * category, int index) {
	return QCoreApplication::translate("KeywordListQt", VALLORN::KeywordList::Description(category, index));
}


void addItem(QComboBox * combo, const char * category, int index, const QVariant & data) {
	combo->addItem(description(category, index), data);
	combo->setItemData(combo->count() - 1, QString::fromLatin1(VALLORN::KeywordList::Keyword(category, index)), Qt::ToolTipRole);
}

} // namespace VlrKeywordText

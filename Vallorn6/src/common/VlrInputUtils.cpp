#include "VlrInputUtils.h"

#include <QCheckBox>

#include <KOR_Flag.h>
#include <KOR_Parameter.h>

#include <VALLORN_KeywordList.h>

#include <Wendle_ValidatingLineEdit.h>

namespace VlrInputUtils {

void setFlag(const QCheckBox * checkbox, const char * keywordCategory, int index, KOR::Flag * flagArray, bool defaultValue) {
	Q_ASSERT_X(checkbox != nullptr, "setFlag", "checkbox != NULL");
	Q_ASSERT_X(keywordCategory != nullptr, "setFlag", "KeywordCategory != NULL");
	Q_ASSERT_X(flagArray != nullptr, "setFlag", "flagArray != NULL");
	const bool checked = checkbox->isChecked();
	if (checked == defaultValue)
		flagArray[index].clear();
	else
		flagArray[index].set(VALLORN::KeywordList::Keyword(keywordCategory, index), checked);
}


void setParameterFromLineEdit(const Wendle::ValidatingLineEdit * lineEdit, const char * keywordCategory, int index,
							  KOR::Parameter * parameterArray, const QString & unitName)
{
	parameterArray[index].set(VALLORN::KeywordList::Keyword(keywordCategory, index), lineEdit->value(), unitName.toStdString());
}

} // namespace VlrInputUtils

/*
 * Supplies the free functions that interface pages build on. Form rows come from addLineEdit(),
 * the names under which parameters and flags are stored come from the keyword list, and
 * checkEnabledEdits() tests the input before a page writes it back. Nothing here keeps state
 * between calls.
 */
#include "VlrInterfacePageUtils.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>

#include <KOR_Exception.h>
#include <KOR_MessageHandler.h>

#include <VALLORN_KeywordList.h>

#include <Wendle_ValidatingLineEdit.h>

namespace VlrInterfacePage {

const char * const MSG_INVALID_DATA = "Invalid data in Interface definition.";
const char * const MSG_INVALID_UNIT = "Invalid parameter unit in Interface definition.";

QString keywordText(const char * category, int index) {
	return QString("%1 [%2]").arg(QCoreApplication::translate("KeywordListQt", VALLORN::KeywordList::Description(category, index)),
								  QString::fromLatin1(VALLORN::KeywordList::Keyword(category, index)));
}


std::string paraName(int p) {
	return VALLORN::KeywordList::Keyword("Interface::para_t", p);
}


std::string flagName(int f) {
	return VALLORN::KeywordList::Keyword("Interface::flag_t", f);
}


// Only disabled edits are skipped, so read-only and hidden ones are checked too: a page has to
// disable a field it hides, or an invalid value in it would block the input. An empty list passes.
bool checkEnabledEdits(QWidget * parent, std::initializer_list<Wendle::ValidatingLineEdit *> edits) {
	for (Wendle::ValidatingLineEdit * e : edits) {
		if (!e->isEnabled() || e->isValid())
			continue;
		e->setFocus();
		e->selectAll();
		QMessageBox::critical(parent, QCoreApplication::translate("VlrInterfacePage", "Input error"),
							  QCoreApplication::translate("VlrInterfacePage", "A valid numeric value is required."));
		return false;
	}
	return true;
}


void logInvalidData(const KOR::Exception & ex, const char * line, const char * functionId) {
	ex.writeMessageStackToError();
	KOR::message(line, KOR::MSG_ERROR, functionId, 0);
}


// Both widgets are children of the page, which deletes them. The edit gets no range here; the
// caller sets it with setup().
Wendle::ValidatingLineEdit * addLineEdit(QWidget * page, QGridLayout * grid, int row, const char * labelName,
										 const QString & labelText, const char * editName, QLabel ** label) {
	QLabel * l = new QLabel(labelText, page);
	l->setObjectName(labelName);
	grid->addWidget(l, row, 0);
	Wendle::ValidatingLineEdit * e = new Wendle::ValidatingLineEdit(page);
	e->setObjectName(editName);
	grid->addWidget(e, row, 1);
	if (label)
		*label = l;
	return e;
}

} // namespace VlrInterfacePage

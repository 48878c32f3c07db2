/*	Driving the pages of the boundary-condition editor as a user does: typing into line
	edits and climate selector rows, checking a page with its message box answered.
*/
#ifndef VlrBoundaryTestSupportH
#define VlrBoundaryTestSupportH

#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <VallornGuiTestSupport.h>

#include "VlrBoundaryConditionAbstractWidget.h"
#include "VlrCCSelectorWidget.h"

namespace VlrBoundaryTest {

/*! The combo box of the selector row n (rows in the order the page added them). */
inline QComboBox * row(QWidget * page, int n) {
	return page->findChild<VlrCCSelectorWidget *>("widgetCCSelect")->findChildren<QComboBox *>()[n];
}

/*! Empty text: the placeholder; "[current location]...": the location entry; else typed. */
inline void typeRow(QWidget * page, int n, const QString & text) {
	QComboBox * c = row(page, n);
	if (text.isEmpty()) {
		c->setCurrentIndex(0);
		return;
	}
	if (text.startsWith("[current location]")) {
		c->setCurrentIndex(c->findData(-1));
		return;
	}
	c->lineEdit()->selectAll();
	QTest::keyClick(c->lineEdit(), Qt::Key_Delete);
	QTest::keyClicks(c->lineEdit(), text);
}

/*! Replaces the text of the line edit (or of the editable combo box) named name. */
inline void typeInto(QWidget * page, const char * name, const QString & text) {
	QLineEdit * e = page->findChild<QLineEdit *>(name);
	if (e == nullptr) {
		QComboBox * c = page->findChild<QComboBox *>(name);
		ASSERT_NE(c, nullptr) << name;
		e = c->lineEdit();
	}
	ASSERT_NE(e, nullptr) << name;
	e->setFocus();
	e->selectAll();
	QTest::keyClick(e, Qt::Key_Delete);
	QTest::keyClicks(e, text);
	QTest::keyClick(e, Qt::Key_Tab);
}

/*! Runs the page's check; the text of the message box it showed (empty when none) in seen. */
inline bool checkPage(VlrBoundaryConditionAbstractWidget & page, QString * seen = nullptr) {
	bool ok = false;
	VallornGuiTest::MessageBoxSeen s = VallornGuiTest::watchNextMessageBox([&]() { ok = page.checkInput(); },
																		   QMessageBox::Ok, nullptr, 1000);
	if (seen != nullptr)
		*seen = s.appeared ? s.text : QString();
	return ok;
}

} // namespace VlrBoundaryTest

#endif // VlrBoundaryTestSupportH

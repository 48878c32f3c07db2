/*	Driving a modal dialog that fills itself and may close itself with OK: the dialog is
	handed to a function while it runs, and cancelled afterwards if still open; its line
	edits typed into as a user types.
*/
#ifndef VlrModalTestSupportH
#define VlrModalTestSupportH

#include <functional>

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QString>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <VallornGuiTestSupport.h>

namespace VlrModalTest {

/*! Runs opener, which opens a modal dialog; fill works on it and may close it, a dialog still
	open afterwards is cancelled. No dialog is a test failure.
*/
inline void withModal(const std::function<void()> & opener, const std::function<void(QDialog *)> & fill) {
	bool seen = false;
	QTimer::singleShot(0, [&]() {
		QDialog * d = qobject_cast<QDialog *>(QApplication::activeModalWidget());
		if (d == nullptr)
			return;
		seen = true;
		fill(d);
		if (d->isVisible())
			d->reject();
	});
	opener();
	EXPECT_TRUE(seen) << "no dialog appeared";
}

/*! Replaces the text of the dialog's line edit of that name as a user does: select all,
	delete, type.
*/
inline void typeInto(QDialog * d, const char * name, const QString & text) {
	QLineEdit * e = d->findChild<QLineEdit *>(name);
	ASSERT_NE(e, nullptr) << name;
	e->setFocus();
	e->selectAll();
	QTest::keyClick(e, Qt::Key_Delete);
	QTest::keyClicks(e, text);
}

/*! OK pressed on the dialog: the text of the message box it brought (the box answered with
	OK), empty when none appeared and the dialog closed.
*/
inline QString pressOk(QDialog * d) {
	VallornGuiTest::MessageBoxSeen s = VallornGuiTest::watchNextMessageBox(
		[d]() { QMetaObject::invokeMethod(d, "accept"); }, QMessageBox::Ok, nullptr, 1000);
	return s.appeared ? s.text : QString();
}

} // namespace VlrModalTest

#endif // VlrModalTestSupportH

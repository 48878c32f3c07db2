/*	Help pages opened from windows, with a message when nothing opens them. */
#include "VlrOpenHelp.h"

#include <QApplication>
#include <QClipboard>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QUrl>

namespace VlrOpenHelp {

void openHelpPage(QWidget * parent, VlrSettings::URLType type, const QString & anchor) {
	// A raw pointer captured here would dangle if the parent were deleted before the callback
	// runs; QPointer turns to null instead.
	const QPointer<QWidget> guard(parent);
	VlrSettings::instance().openHelpPage(type, anchor, [guard](const QUrl & url) {
		showCannotOpen(guard.data(), url);
	});
}


bool openUrl(QWidget * parent, const QUrl & url) {
	const VlrSettings & s = VlrSettings::instance();
	// Without an opener the call fails silently: the message is kept for an opener that was asked
	// and refused.
	if (!s.m_urlOpener)
		return false;
	if (s.m_urlOpener(url))
		return true;
	showCannotOpen(parent, url);
	return false;
}


QString shownLocation(const QUrl & url) {
	// toLocalFile() drops the anchor, so the text is a plain path that a file manager can take.
	if (url.isLocalFile())
		return url.toLocalFile();
	return url.toString();
}


void showCannotOpen(QWidget * parent, const QUrl & url) {
	// The same string goes into the message and onto the clipboard, so what is copied is what was
	// shown.
	const QString location = shownLocation(url);
	const QString text = url.isLocalFile()
		? QApplication::translate("VlrOpenHelp", "No program on this computer opened the file\n%1\n\n"
								  "Install a web browser (for help pages) or a PDF viewer (for manuals), "
								  "or open the file with a program of your choice.").arg(location)
		: QApplication::translate("VlrOpenHelp", "No program on this computer opened the address\n%1\n\n"
								  "Install a web browser, or open the address in one on another computer.").arg(location);
	QMessageBox box(QMessageBox::Warning, QApplication::translate("VlrOpenHelp", "Cannot open help"), text,
					QMessageBox::Close, parent);
	box.setObjectName("messageBoxCannotOpenHelp");
	box.setTextInteractionFlags(Qt::TextSelectableByMouse);
	QPushButton * copy = box.addButton(url.isLocalFile() ? QApplication::translate("VlrOpenHelp", "Copy path")
														 : QApplication::translate("VlrOpenHelp", "Copy address"),
									   QMessageBox::ActionRole);
	copy->setObjectName("pushButtonCopyPath");
	box.exec();
	// exec() returns once the box is closed; only then does clickedButton() tell which button
	// ended it.
	if (box.clickedButton() == copy)
		QApplication::clipboard()->setText(location);
}

} // namespace VlrOpenHelp

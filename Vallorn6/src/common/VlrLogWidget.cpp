/*
 * Shows log text in a read-only plain text edit, one HTML span per message or file line. Live
 * messages get their colour from a type number, lines of a loaded file from the tag they contain;
 * both go through htmlLine(). Loading a file clears what was shown before.
 */
#include "VlrLogWidget.h"

#include <QFile>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextStream>
#include <QVBoxLayout>

#include <Wendle_QtCompat.h>

VlrLogWidget::VlrLogWidget(QWidget * parent) :
	QWidget(parent)
{
	QVBoxLayout * lay = new QVBoxLayout(this);
	lay->setContentsMargins(0, 0, 0, 0);
	m_textEdit = new QPlainTextEdit(this);
	lay->addWidget(m_textEdit);
	QFont f("Courier New");
	f.setPointSize(9);
	m_textEdit->setFont(f);
	m_textEdit->setContextMenuPolicy(Qt::NoContextMenu);
	m_textEdit->setReadOnly(true);
	m_textEdit->setUndoRedoEnabled(false);
	m_textEdit->setLineWrapMode(QPlainTextEdit::NoWrap);
	setMinimumWidth(500);
	setMinimumHeight(80);
}


QString VlrLogWidget::colorOfType(int type) {
	switch (type) {
		case 2: return "#aa8800";
		case 3: return "#bb0000";
		case 4: return "#808000";
		default: return "#000000";
	}
}


// Both placeholders are filled by one arg() call, so a "%2" inside the text stays as it is.
QString VlrLogWidget::htmlLine(const QString & text, const QString & color) {
	// messages carry file contents and XML tags: shown as they are, never as markup
	return QString("<span style=\"white-space:pre; color:%2\">%1</span>").arg(text.toHtmlEscaped(), color);
}


void VlrLogWidget::clear() {
	m_textEdit->clear();
}


void VlrLogWidget::onMsgReceived(int type, QString msg) {
	if (msg.endsWith("\n"))
		msg.chop(1);
	if (msg.endsWith("\r\n"))
		msg.chop(2);
	QScrollBar * bar = m_textEdit->verticalScrollBar();
	// Read before appending, because the new line can raise the maximum and the comparison would
	// then fail.
	const bool atEnd = bar->value() == bar->maximum();
	m_textEdit->appendHtml(htmlLine(msg, colorOfType(type)));
	if (atEnd)
		bar->setValue(bar->maximum());
}


void VlrLogWidget::loadLogFile(const QString & path) {
	clear();
	QFile f(path);
	if (!f.open(QIODevice::ReadOnly)) {
		m_textEdit->appendPlainText(tr("Cannot open logfile '%1'.").arg(path));
		return;
	}
	QTextStream strm(&f);
	Wendle::setUtf8(strm);
	while (!strm.atEnd()) {
		const QString line = strm.readLine();
		QString color = "#000000";
		// A line with both tags gets the warning colour, as this test comes first.
		if (line.contains("[Warning"))
			color = "#aa8800";
		else if (line.contains("[Error"))
			color = "#bb0000";
		m_textEdit->appendHtml(htmlLine(line, color));
	}
}

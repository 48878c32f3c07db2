/*	A file or directory name entry with a browse button. */
#include "Wendle_BrowseFilenameWidget.h"

#include <QFileDialog>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QToolButton>

namespace Wendle {

BrowseFilenameWidget::BrowseFilenameWidget(QWidget * parent) :
	QWidget(parent),
	m_lineEdit(new QLineEdit(this)),
	m_button(new QToolButton(this))
{
	QHBoxLayout * lay = new QHBoxLayout(this);
	lay->setContentsMargins(0, 0, 0, 0);
	lay->setSpacing(2);
	lay->addWidget(m_lineEdit, 1);
	lay->addWidget(m_button);
	m_button->setText(QStringLiteral("..."));
	m_button->setToolTip(tr("Select file"));
	setFocusProxy(m_lineEdit);
	connect(m_button, &QToolButton::clicked, this, &BrowseFilenameWidget::onBrowseClicked);
	// return and the focus leaving (also to the file dialog) both end editing: only a
	// changed text is news
	connect(m_lineEdit, &QLineEdit::editingFinished, this, [this]() {
		if (!m_lineEdit->isModified())
			return;
		m_lineEdit->setModified(false);
		emit editingFinished();
	});
	connect(m_lineEdit, &QLineEdit::returnPressed, this, &BrowseFilenameWidget::returnPressed);
}


BrowseFilenameWidget::~BrowseFilenameWidget() {
	// the base class's destructor takes the focus from the field, which then ends its editing:
	// this widget is no longer whole by then and must not hear of it
	disconnect(m_lineEdit, nullptr, this, nullptr);
}


void BrowseFilenameWidget::setup(const QString & filename, bool filenameMode, bool filenameMustExist, const QString & filter,
								 bool dontUseNativeDialog)
{
	m_filenameMode = filenameMode;
	m_filenameMustExist = filenameMustExist;
	m_filter = filter;
	m_dontUseNativeDialog = dontUseNativeDialog;
	m_button->setToolTip(filenameMode ? tr("Select file") : tr("Select directory"));
	setFilename(filename);
}


QString BrowseFilenameWidget::filename() const {
	return m_lineEdit->text();
}


void BrowseFilenameWidget::setFilename(const QString & filename) {
	m_lineEdit->setText(filename);
}


void BrowseFilenameWidget::setReadOnly(bool readOnly) {
	m_lineEdit->setReadOnly(readOnly);
	m_button->setEnabled(!readOnly);
}


void BrowseFilenameWidget::onBrowseClicked() {
	QFileDialog::Options opts;
	if (m_dontUseNativeDialog)
		opts |= QFileDialog::DontUseNativeDialog;
	QString name;
	if (!m_filenameMode)
		name = QFileDialog::getExistingDirectory(this, tr("Select directory"), filename(), opts | QFileDialog::ShowDirsOnly);
	else if (m_filenameMustExist)
		name = QFileDialog::getOpenFileName(this, tr("Select file"), filename(), m_filter, nullptr, opts);
	else
		name = QFileDialog::getSaveFileName(this, tr("Select file"), filename(), m_filter, nullptr, opts);
	if (name.isEmpty())
		return;
	setFilename(name);
	emit editingFinished();
}

} // namespace Wendle

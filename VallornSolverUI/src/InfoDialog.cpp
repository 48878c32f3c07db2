#include "InfoDialog.h"

#include <QDialogButtonBox>
#include <QPlainTextEdit>
#include <QScreen>
#include <QVBoxLayout>

InfoDialog::InfoDialog(QWidget * parent) :
	QDialog(parent, Qt::Window | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint)
{
	setObjectName("InfoDialog");
	QVBoxLayout * layout = new QVBoxLayout(this);
	layout->setObjectName("verticalLayout");
	m_plainTextEdit = new QPlainTextEdit(this);
	m_plainTextEdit->setObjectName("plainTextEdit");
	m_plainTextEdit->setReadOnly(true);
	m_plainTextEdit->setFont(QFont("Courier New", 9));
	m_plainTextEdit->setLineWrapMode(QPlainTextEdit::NoWrap);
	layout->addWidget(m_plainTextEdit);
	m_buttonBox = new QDialogButtonBox(QDialogButtonBox::Ok, Qt::Horizontal, this);
	m_buttonBox->setObjectName("buttonBox");
	layout->addWidget(m_buttonBox);
	connect(m_buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
	connect(m_buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
	QMetaObject::connectSlotsByName(this);
	m_buttonBox->setFocus();

	setWindowTitle(tr("Vallorn 6 Solver"));
	// as wide as the help's lines need, and within the room a laptop screen (1366x768) leaves
	// beside panel and frame; never larger than the screen it opens on
	QSize size(1024, 680);
	if (QScreen * s = screen())
		size = size.boundedTo(s->availableGeometry().size() - QSize(40, 40));
	resize(size);
	setWindowFlags(Qt::Dialog | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
}


void InfoDialog::on_buttonBox_accepted() {
	close();
}

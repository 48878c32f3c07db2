#include "InfoDialog.h"

#include <QDialogButtonBox>
#include <QPlainTextEdit>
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
	resize(1024, 768);
	setWindowFlags(Qt::Dialog | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
}


void InfoDialog::on_buttonBox_accepted() {
	close();
}

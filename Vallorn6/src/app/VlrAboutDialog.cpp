#include "VlrAboutDialog.h"

#include <QLabel>
#include <QVBoxLayout>

#include "VlrConstants.h"

VlrAboutDialog::VlrAboutDialog(QWidget * parent) :
	QDialog(parent)
{
	setObjectName("VlrAboutDialog");
	resize(656, 556);
	QPalette pal = palette();
	const QColor white(255, 255, 255);
	const QColor darkGrey(57, 57, 57);
	for (QPalette::ColorGroup g : { QPalette::Active, QPalette::Inactive }) {
		pal.setColor(g, QPalette::Base, white);
		pal.setColor(g, QPalette::Window, darkGrey);
	}
	pal.setColor(QPalette::Disabled, QPalette::Base, darkGrey);
	pal.setColor(QPalette::Disabled, QPalette::Window, darkGrey);
	setPalette(pal);
	setAutoFillBackground(true);

	QVBoxLayout * verticalLayout = new QVBoxLayout(this);
	verticalLayout->setObjectName("verticalLayout");
	label = new QLabel(this);
	label->setObjectName("label");
	verticalLayout->addWidget(label);

	setWindowTitle(QString("Vallorn %1").arg(VERSION));
	label->setPixmap(QPixmap(":/gfx/splashscreen/Vallorn_SplashScreen.png"));
	verticalLayout->setContentsMargins(0, 0, 0, 0);
	verticalLayout->setSizeConstraint(QLayout::SetFixedSize);
}

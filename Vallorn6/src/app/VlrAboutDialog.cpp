/*
 * Builds the whole about dialog in its constructor: splash image on top, version text below it,
 * close button at the bottom. The dialog has its own dark background and takes its size from its
 * contents.
 */
#include "VlrAboutDialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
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
	// Both groups get the same colours, so the dialog does not change its look when it loses the
	// focus.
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

	labelVersion = new QLabel(this);
	labelVersion->setObjectName("labelVersion");
	labelVersion->setWordWrap(true);
	labelVersion->setTextInteractionFlags(Qt::TextSelectableByMouse);
	QPalette textPal = labelVersion->palette();
	textPal.setColor(QPalette::WindowText, white);
	labelVersion->setPalette(textPal);
	labelVersion->setText(tr("<b>Vallorn %1</b><br>"
		"Coupled heat, air, moisture, salt and pollutant transport in porous building constructions.<br>"
		"Released under the BSD licence.").arg(VERSION));
	labelVersion->setContentsMargins(12, 8, 12, 0);
	verticalLayout->addWidget(labelVersion);

	buttonBox = new QDialogButtonBox(QDialogButtonBox::Close, this);
	buttonBox->setObjectName("buttonBox");
	buttonBox->setContentsMargins(12, 0, 12, 12);
	// A Close button has the reject role, so rejected() is the signal it causes.
	connect(buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
	verticalLayout->addWidget(buttonBox);

	setWindowTitle(QString("Vallorn %1").arg(VERSION));
	// A missing resource gives a null pixmap; the text width then falls back to 656, the width
	// used in resize().
	const QPixmap image(":/gfx/splashscreen/Vallorn_SplashScreen.png");
	label->setPixmap(image);
	// the text wraps at the image's width
	labelVersion->setFixedWidth(image.isNull() ? 656 : image.width());
	verticalLayout->setContentsMargins(0, 0, 0, 0);
	// The layout now holds the dialog at its size hint, which replaces the size set above and
	// stops the user from resizing it.
	verticalLayout->setSizeConstraint(QLayout::SetFixedSize);
}

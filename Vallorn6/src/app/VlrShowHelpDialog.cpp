/*
 * Builds a help dialog from a text browser and an OK button and sizes it to 80 percent of the
 * screen's available area. It sets no text itself; that goes in through the public textBrowser.
 */
#include "VlrShowHelpDialog.h"

#include <cmath>

#include <QDialogButtonBox>
#include <QScreen>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "VlrScreenFit.h"

VlrShowHelpDialog::VlrShowHelpDialog(QWidget * parent) :
	QDialog(parent)
{
	setObjectName("VlrShowHelpDialog");
	setWindowTitle(tr("Dialog"));
	resize(897, 652);
	setMinimumSize(800, 600);
	setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
	QVBoxLayout * layout = new QVBoxLayout(this);
	layout->setObjectName("verticalLayout");
	layout->setContentsMargins(4, 4, 4, 4);
	textBrowser = new QTextBrowser(this);
	textBrowser->setObjectName("textBrowser");
	layout->addWidget(textBrowser);
	buttonBox = new QDialogButtonBox(QDialogButtonBox::Ok, Qt::Horizontal, this);
	buttonBox->setObjectName("buttonBox");
	layout->addWidget(buttonBox);
	connect(buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
	connect(buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);

	const QRect available = VlrScreenFit::screenOfWidget(this)->availableGeometry();
	// Replaces the first size. An available area of 1920 x 1040 gives 1536 x 832; the minimum size
	// still holds on small screens.
	resize(static_cast<int>(std::lround(available.width() * 0.8)), static_cast<int>(std::lround(available.height() * 0.8)));
	textBrowser->setOpenLinks(true);
	// Web addresses go to the system's browser instead of being loaded here.
	textBrowser->setOpenExternalLinks(true);
}

/*	The picture on the left of every page of the new-project wizard. */
#ifndef VlrNewProjectWizardWatermarkH
#define VlrNewProjectWizardWatermarkH

#include <QPixmap>
#include <QWizard>
#include <QWizardPage>

/*! Gives the page the wizard's watermark. */
inline void setNewProjectWizardWatermark(QWizardPage * page) {
	page->setPixmap(QWizard::WatermarkPixmap, QPixmap(":/gfx/Vallorn_Logo_headline/Vallorn_Logo_headline_background_128x600_rotated.png"));
}

#endif // VlrNewProjectWizardWatermarkH

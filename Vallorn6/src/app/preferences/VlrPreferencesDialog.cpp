/*
 * Builds the tabbed preferences dialog and moves values between its pages and the shared settings
 * object. edit() refills the pages and runs the dialog; Ok leads through accept() to
 * storeConfig(), which asks the pages one by one to store. A page that refuses is brought to the
 * front and the dialog stays open.
 */
#include "VlrPreferencesDialog.h"

#include <functional>

#include <QDialogButtonBox>
#include <QMessageBox>
#include <QTabWidget>
#include <QScrollArea>
#include <QVBoxLayout>

#include "VlrPreferencesPageAppearance.h"
#include "VlrPreferencesPageDirectories.h"
#include "VlrPreferencesPageProject.h"
#include "VlrPreferencesPageTools.h"
#include "VlrPreferencesPageURLs.h"
#include "VlrSettings.h"
#include "VlrVerticalScrollArea.h"

VlrPreferencesDialog::VlrPreferencesDialog(QWidget * parent) :
	QDialog(parent, Qt::Window | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint)
{
	setObjectName("VlrPreferencesDialog");
	setWindowTitle(tr("Preferences"));
	resize(1026, 642);
	setMinimumWidth(750);
	QVBoxLayout * verticalLayout = new QVBoxLayout(this);
	verticalLayout->setObjectName("verticalLayout");
	tabWidget = new QTabWidget(this);
	tabWidget->setObjectName("tabWidget");
	verticalLayout->addWidget(tabWidget);
	buttonBox = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, Qt::Horizontal, this);
	buttonBox->setObjectName("buttonBox");
	verticalLayout->addWidget(buttonBox);
	connect(buttonBox, &QDialogButtonBox::accepted, this, &VlrPreferencesDialog::accept);
	// Cancel goes straight to reject(), so no page is asked to store.
	connect(buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);

	m_pageAppearance = new VlrPreferencesPageAppearance(this);
	m_pageProject = new VlrPreferencesPageProject(this);
	m_pageDirectories = new VlrPreferencesPageDirectories(this);
	m_pageTools = new VlrPreferencesPageTools(this);
	m_pageURLs = new VlrPreferencesPageURLs(this);
	// no page is squeezed below the height its controls need: on a low screen it scrolls
	auto addPage = [this](QWidget * page, const QString & title) {
		VlrVerticalScrollArea * area = new VlrVerticalScrollArea;
		area->setObjectName(page->objectName() + "ScrollArea");
		// The scroll area takes ownership of the page, and the tab then holds the area instead of
		// the page.
		area->setWidget(page);
		tabWidget->addTab(area, title);
	};
	// The order of these calls must match the Page enum, because edit() uses its value as the tab
	// index: P_Tools is 3, the fourth tab.
	addPage(m_pageAppearance, tr("Appearance"));
	addPage(m_pageProject, tr("Project"));
	addPage(m_pageDirectories, tr("Directories"));
	addPage(m_pageTools, tr("External tools"));
	addPage(m_pageURLs, tr("URLs"));
}


// The tab widget knows the scroll areas, not the pages, so each area is asked which page it
// contains.
void VlrPreferencesDialog::showPage(QWidget * page) {
	for (int i = 0; i < tabWidget->count(); ++i)
		if (QScrollArea * area = qobject_cast<QScrollArea *>(tabWidget->widget(i)))
			if (area->widget() == page)
				tabWidget->setCurrentIndex(i);
}


// The window reuses this dialog, so the controls may still show input from a cancelled run;
// refilling them first discards it.
bool VlrPreferencesDialog::edit(int initialPage) {
	m_pageAppearance->updateUi();
	m_pageProject->updateUi();
	m_pageTools->updateUi();
	m_pageDirectories->updateUi();
	m_pageURLs->updateUi();
	tabWidget->setCurrentIndex(initialPage);
	return exec() == QDialog::Accepted;
}


// Without the call to the base class the dialog stays open with the user's input in place.
void VlrPreferencesDialog::accept() {
	if (storeConfig())
		QDialog::accept();
}


bool VlrPreferencesDialog::storeConfig() {
	VlrSettings & s = VlrSettings::instance();
	// These are copies because the appearance page writes both fields of the same settings object;
	// the comparison after the loop needs the old values.
	const QString style = s.m_style;
	const unsigned int fontPointSize = s.m_fontPointSize;

	// Each page is paired with a call to its own storeConfig(), so one loop can serve different
	// page classes. The order counts: when a page refuses, those before it have already stored and
	// those after it have not been asked.
	const std::pair<QWidget *, std::function<bool()>> pages[] = {
		{ m_pageTools, [this] { return m_pageTools->storeConfig(); } },
		{ m_pageDirectories, [this] { return m_pageDirectories->storeConfig(); } },
		{ m_pageAppearance, [this] { return m_pageAppearance->storeConfig(); } },
		{ m_pageProject, [this] { return m_pageProject->storeConfig(); } },
		{ m_pageURLs, [this] { return m_pageURLs->storeConfig(); } }
	};
	for (const auto & page : pages) {
		if (!page.second()) {
			showPage(page.first);
			return false;
		}
	}
	if (style == s.m_style && fontPointSize == s.m_fontPointSize)
		return true;
	QMessageBox::information(this, tr("Application style"),
							 tr("The application style or global font size will be changed after restarting Vallorn."));
	return true;
}

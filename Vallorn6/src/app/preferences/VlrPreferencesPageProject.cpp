/*
 * Offers one check box for a single flag in VlrSettings, which updateUi() reads and storeConfig()
 * writes.
 */
#include "VlrPreferencesPageProject.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QVBoxLayout>

#include "VlrSettings.h"

VlrPreferencesPageProject::VlrPreferencesPageProject(QWidget * parent) :
	QWidget(parent)
{
	setObjectName("VlrPreferencesPageProject");
	QVBoxLayout * lay = new QVBoxLayout(this);
	QGroupBox * groupBoxProjectOptions = new QGroupBox(tr("Project options"), this);
	groupBoxProjectOptions->setObjectName("groupBoxProjectOptions");
	QVBoxLayout * verticalLayoutProjectOptions = new QVBoxLayout(groupBoxProjectOptions);
	verticalLayoutProjectOptions->setObjectName("verticalLayoutProjectOptions");
	checkBoxWriteAll = new QCheckBox(tr("Write complete project"), groupBoxProjectOptions);
	checkBoxWriteAll->setObjectName("checkBoxWriteAll");
	verticalLayoutProjectOptions->addWidget(checkBoxWriteAll);
	lay->addWidget(groupBoxProjectOptions);
	lay->addStretch(1);
}


// Discards a tick that was changed but not stored, since the box is set from the settings again.
void VlrPreferencesPageProject::updateUi() {
	checkBoxWriteAll->setChecked(VlrSettings::instance().m_writeCompleteProject);
}


// Changes the settings object in memory. A check box has no invalid state here, so there is
// nothing to refuse and the result is true in every case.
bool VlrPreferencesPageProject::storeConfig() {
	VlrSettings::instance().m_writeCompleteProject = checkBoxWriteAll->isChecked();
	return true;
}

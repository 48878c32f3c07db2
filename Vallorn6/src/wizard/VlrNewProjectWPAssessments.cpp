/*
 * Builds the wizard page that offers four standard assessments and transfers the chosen ones into
 * a project. The constructor sets the default checks; initializePage() then adapts the page to the
 * geometry type and calculation type chosen elsewhere in the wizard, which it reads through wizard
 * fields. The skip box acts as a master switch, and its slot disables the group and changes the
 * four checks together. createAssessments() reads the resulting check states, so it belongs after
 * the user has finished with the page.
 */
#include "VlrNewProjectWPAssessments.h"
#include "VlrNewProjectWizardWatermark.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>
#include <QVariant>

#include <VALLORN_Project.h>

VlrNewProjectWPAssessments::VlrNewProjectWPAssessments(QWidget * parent) : QWizardPage(parent) {
	setObjectName("VlrNewProjectWPAssessments");
	setWindowTitle("WizardPage");
	resize(672, 356);
	QVBoxLayout * lay = new QVBoxLayout(this);
	lay->setObjectName("verticalLayout");
	checkBoxSkip = new QCheckBox(tr("Skip assessment setting"), this);
	checkBoxSkip->setObjectName("checkBoxSkip");
	lay->addWidget(checkBoxSkip);
	groupBox = new QGroupBox(tr("Assessments"), this);
	groupBox->setObjectName("groupBox");
	QVBoxLayout * box = new QVBoxLayout(groupBox);
	// (a word joiner keeps the clause number "D.7.2" on one line when the text wraps)
	QLabel * label = new QLabel(tr("Check for long-term moistening of the whole construction according to DIN 4108-3, "
								   "D.\u20607.2"), groupBox);
	label->setObjectName("label");
	label->setWordWrap(true);
	box->addWidget(label);
	checkBoxAssMoistening = new QCheckBox(tr("Check for the total construction"), groupBox);
	checkBoxAssMoistening->setObjectName("checkBoxAssMoistening");
	// Three of the four checks start ticked, the one for single layers does not. These calls run
	// before the skip box is connected, so they stand as the state of a page on which skipping was
	// never toggled.
	checkBoxAssMoistening->setChecked(true);
	box->addWidget(checkBoxAssMoistening);
	checkBoxAssMoisteningSingle = new QCheckBox(tr("Check for each single layer"), groupBox);
	checkBoxAssMoisteningSingle->setObjectName("checkBoxAssMoisteningSingle");
	box->addWidget(checkBoxAssMoisteningSingle);
	box->addSpacing(10);
	QLabel * label2 = new QLabel(tr("Damage risk checks"), groupBox);
	label2->setObjectName("label_2");
	box->addWidget(label2);
	checkBoxFrostDamages = new QCheckBox(tr("Check for possible damage due to ice formation according to DIN 4108-3 D.7.5"), groupBox);
	checkBoxFrostDamages->setObjectName("checkBoxFrostDamages");
	checkBoxFrostDamages->setChecked(true);
	box->addWidget(checkBoxFrostDamages);
	checkBoxMoldGrowth = new QCheckBox(tr("Check for mould growth at the inner surface according to DIN 4108-3 D.7.6"), groupBox);
	checkBoxMoldGrowth->setObjectName("checkBoxMoldGrowth");
	checkBoxMoldGrowth->setChecked(true);
	box->addWidget(checkBoxMoldGrowth);
	lay->addWidget(groupBox);
	lay->addStretch(1);

	setNewProjectWizardWatermark(this);
	setTitle(tr("Set up predefined assessments"));
	setSubTitle(tr("Select the standard assessments to make. The solver writes the outputs they need, and the "
				   "output data report uses them to assess the construction."));
	connect(checkBoxSkip, &QCheckBox::toggled, this, &VlrNewProjectWPAssessments::on_checkBoxSkip_toggled);
}


// Runs when the wizard enters the page going forward, so a changed geometry or calculation type
// takes effect on the next visit.
void VlrNewProjectWPAssessments::initializePage() {
	const int geometryType = field("geometryType").toInt();
	// the one-dimensional layers and the rotation-symmetric layers
	const bool layered = geometryType == 0 || geometryType == 1 || geometryType == 4;
	if (field("thermalCalculation").toBool()) {
		// the solver runs assessments with heat and moisture transport only: a thermal
		// project with the default checks would not run
		checkBoxSkip->setChecked(true);
		checkBoxSkip->setEnabled(false);
		checkBoxSkip->setToolTip(tr("Assessments need a hygrothermal simulation."));
		// Ticking the skip box has already run the toggled slot, which cleared the four checks and
		// disabled the group; the enabling below would be pointless here.
		return;
	}
	checkBoxSkip->setEnabled(true);
	checkBoxSkip->setToolTip(QString());
	checkBoxAssMoistening->setEnabled(true);
	checkBoxFrostDamages->setEnabled(true);
	// A box disabled here on its own account stays disabled when the group is enabled again,
	// because Qt only re-enables children that were not disabled explicitly.
	checkBoxAssMoisteningSingle->setEnabled(layered);
	checkBoxMoldGrowth->setEnabled(layered);
}


void VlrNewProjectWPAssessments::on_checkBoxSkip_toggled(bool checked) {
	groupBox->setEnabled(!checked);
	// Unticking skip ticks all four boxes, whatever they were before; earlier single choices are
	// not remembered.
	for (QCheckBox * c : { checkBoxAssMoistening, checkBoxAssMoisteningSingle, checkBoxFrostDamages, checkBoxMoldGrowth })
		c->setChecked(!checked);
	emit completeChanged();
}


void VlrNewProjectWPAssessments::createAssessments(VALLORN::Project & project) const {
	if (checkBoxSkip->isChecked())
		return;
	// Pairs each check box with its assessment type; a further assessment needs a box in the
	// constructor and a row here.
	const struct {
		const QCheckBox *					box;
		VALLORN::Assessment::AssessmentType	type;
	} boxes[] = {
		{ checkBoxAssMoistening, VALLORN::Assessment::AT_MoistureAccumulation },
		{ checkBoxAssMoisteningSingle, VALLORN::Assessment::AT_MoistureAccumulationSingle },
		{ checkBoxFrostDamages, VALLORN::Assessment::AT_IceCriteriaDIN4108 },
		{ checkBoxMoldGrowth, VALLORN::Assessment::AT_MoldGrowth }
	};
	// Types are added to those the project already holds; an unticked box removes nothing.
	for (const auto & b : boxes)
		if (b.box->isChecked())
			project.assessment.m_assessmentTypes.insert(b.type);
}

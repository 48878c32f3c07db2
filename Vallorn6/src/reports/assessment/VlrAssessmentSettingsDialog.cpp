/*
 * Lets the user choose the standard assessments of the open project and turns every click on a box
 * into an undo command at once. The constructor builds the boxes, sets them from the project and
 * then connects them; checkBox_clicked() has chosenSet() merge the boxes with the project's types
 * and pushes the result. The button box therefore only closes the dialog and carries no settings.
 * The project handler must exist before the dialog is constructed.
 */
#include "VlrAssessmentSettingsDialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>

#include <VALLORN_Project.h>

#include "VlrProjectHandler.h"
#include "VlrUndoAssessmentSettings.h"

namespace {

QLabel * wrappedLabel(const QString & text, const char * name, QWidget * parent) {
	QLabel * l = new QLabel(text, parent);
	l->setObjectName(name);
	l->setWordWrap(true);
	return l;
}

QCheckBox * box(const QString & text, const char * name, QWidget * parent) {
	QCheckBox * b = new QCheckBox(text, parent);
	b->setObjectName(name);
	return b;
}

} // namespace


VlrAssessmentSettingsDialog::VlrAssessmentSettingsDialog(QWidget * parent) : QDialog(parent) {
	setObjectName("VlrAssessmentSettingsDialog");
	setWindowTitle(tr("Settings for standard assessments"));
	resize(649, 300);
	QVBoxLayout * layout = new QVBoxLayout(this);
	layout->setObjectName("verticalLayout");
	QLabel * title = new QLabel(tr("Settings for standard assessments"), this);
	title->setObjectName("label");
	QFont f = title->font();
	f.setBold(true);
	title->setFont(f);
	layout->addWidget(title);
	layout->addSpacing(15);
	layout->addWidget(wrappedLabel(tr("Check for long-term moistening of the construction according to DIN 4108-3, D.7.2"),
								   "label_2", this));
	m_moistureTotal = box(tr("Moistening check total construction"), "checkBoxMoisteningCheckTotal", this);
	m_moistureSingle = box(tr("Moistening check each single layer"), "checkBoxMoisteningCheckSingle", this);
	layout->addWidget(m_moistureTotal);
	layout->addWidget(m_moistureSingle);
	layout->addSpacing(15);
	layout->addWidget(wrappedLabel(tr("Check for possible damage due to ice formation according to DIN 4108-3 D.7.5"),
								   "label_3", this));
	m_frost = box(tr("Frost check"), "checkBoxFrostCheck", this);
	layout->addWidget(m_frost);
	layout->addWidget(wrappedLabel(tr("Check for possible mould growth at the inner surface according to DIN 4108-3 D.7.6"),
								   "label_4", this));
	m_mould = box(tr("Mould at inner surface check"), "checkBoxMouldGrowth", this);
	layout->addWidget(m_mould);
	layout->addStretch(1);
	QDialogButtonBox * buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, Qt::Horizontal, this);
	buttons->setObjectName("buttonBox");
	layout->addWidget(buttons);
	connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
	connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

	const VALLORN::Project & p = VlrProjectHandler::instance().project();
	const std::set<VALLORN::Assessment::AssessmentType> & types = p.assessment.m_assessmentTypes;
	m_moistureTotal->setChecked(types.count(VALLORN::Assessment::AT_MoistureAccumulation) != 0);
	m_moistureSingle->setChecked(types.count(VALLORN::Assessment::AT_MoistureAccumulationSingle) != 0);
	m_frost->setChecked(types.count(VALLORN::Assessment::AT_IceCriteriaDIN4108) != 0);
	m_mould->setChecked(types.count(VALLORN::Assessment::AT_MoldGrowth) != 0);
	// One element or none in either direction counts as 1D: a grid of 12 by 1 enables both boxes,
	// one of 12 by 8 disables them. A disabled box still shows whether the project has its type.
	const bool oneD = p.discretization.m_xSteps.size() <= 1 || p.discretization.m_ySteps.size() <= 1;
	m_moistureSingle->setEnabled(oneD);
	m_mould->setEnabled(oneD);
	// The clicked signal comes from user action and not from setChecked(), so setting a box from
	// code pushes no undo command.
	for (QCheckBox * b : {m_moistureTotal, m_moistureSingle, m_frost, m_mould})
		connect(b, &QCheckBox::clicked, this, &VlrAssessmentSettingsDialog::checkBox_clicked);
	adjustSize();
	// wide enough that each explanation fits on one line
	const QSize s = sizeHint().expandedTo(minimumSizeHint()).expandedTo(QSize(600, 0));
	setMinimumSize(s);
	resize(s);
}


std::set<VALLORN::Assessment::AssessmentType> VlrAssessmentSettingsDialog::chosenSet(
		const std::set<VALLORN::Assessment::AssessmentType> & current) const
{
	// the boxes decide their types; every other type (wood degradation, a disabled box)
	// stays as the project has it
	std::set<VALLORN::Assessment::AssessmentType> result = current;
	// Example for a 2D project with moisture accumulation and mould growth: unticking the total
	// check and ticking frost gives mould growth and ice criteria, since the disabled mould box is
	// passed over.
	const std::pair<QCheckBox *, VALLORN::Assessment::AssessmentType> boxes[] = {
		{m_moistureTotal, VALLORN::Assessment::AT_MoistureAccumulation},
		{m_moistureSingle, VALLORN::Assessment::AT_MoistureAccumulationSingle},
		{m_frost, VALLORN::Assessment::AT_IceCriteriaDIN4108},
		{m_mould, VALLORN::Assessment::AT_MoldGrowth}};
	for (const auto & b : boxes) {
		if (!b.first->isEnabled())
			continue;
		// Inserting a type already in the set or erasing an absent one changes nothing, so each
		// enabled box can be applied without comparing it with the current state.
		if (b.first->isChecked())
			result.insert(b.second);
		else
			result.erase(b.second);
	}
	return result;
}


void VlrAssessmentSettingsDialog::checkBox_clicked() {
	// The types are read from the project at each click rather than kept in the dialog, so those
	// without an enabled box come from its present state.
	const VALLORN::Project & p = VlrProjectHandler::instance().project();
	// This temporary project only carries the new types to the undo command; its other members
	// keep their defaults and do not describe the open project.
	VALLORN::Project changed;
	changed.assessment.m_assessmentTypes = chosenSet(p.assessment.m_assessmentTypes);
	(new VlrUndoAssessmentSettings(changed))->push();
}

/*
 * Builds the page for tolerances and the largest time step, and supplies two static helpers that
 * the performance page uses as well. A finished edit reaches its slot by object name; the slot
 * passes the parameter's index and the edit to parameterEditingFinished(), which changes that one
 * parameter in a copy of the settings and pushes the copy as an undo command. The project's
 * modified signal leads back to updateUi(), which refills the widgets with signals blocked. An
 * edit that changes nothing pushes no command.
 */
#include "VlrSimulationSolverOptions.h"

#include <cmath>
#include <limits>

#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <KOR_Unit.h>

#include <VALLORN_KeywordList.h>
#include <VALLORN_Project.h>

#include <Wendle_ParameterEdit.h>
#include <Wendle_ValidatingLineEdit.h>

#include "VlrProjectHandler.h"
#include "VlrUndoSolverSettings.h"
#include "VlrUndoStack.h"

namespace {

const char * const PARA_CATEGORY = "SolverSettings::para_t";
const int MODIFIED_SOLVER_SETTINGS = 12;
const int MODIFIED_WHOLE_PROJECT = 0xff0001;

QString keywordDescription(int index) {
	return QCoreApplication::translate("KeywordListQt", VALLORN::KeywordList::Description(PARA_CATEGORY, index));
}

// The command receives the complete settings, not just the changed parameter. A free function has
// no tr(), so the translation context is named explicitly; setFlag() of the performance page uses
// the same context and text.
void pushSolverSettings(const VALLORN::SolverSettings & s) {
	VlrUndoStack::instance().push(new VlrUndoSolverSettings(
		QCoreApplication::translate("VlrSimulationSolverOptions", "Solver parameter changed"), s));
}

} // namespace


VlrSimulationSolverOptions::VlrSimulationSolverOptions(QWidget * parent) :
	QWidget(parent)
{
	QVBoxLayout * mainLayout = createPageLayout(this, tr("The options and settings on this page determine accuracy of "
		"the calculation and thus also the performance."));

	QGridLayout * grid = new QGridLayout;
	mainLayout->addLayout(grid);
	int row = 0;
	// labelOut is for a caller that needs the caption later, as the energy row does to hide it
	// together with its edit.
	auto addEdit = [&](const char * name, const QString & label, QLabel ** labelOut = nullptr) {
		Wendle::ValidatingLineEdit * e = new Wendle::ValidatingLineEdit(this);
		e->setObjectName(name);
		QLabel * l = new QLabel(label, this);
		grid->addWidget(l, row, 0);
		grid->addWidget(e, row, 1);
		if (labelOut != nullptr)
			*labelOut = l;
		++row;
		return e;
	};
	m_lineEditRelTol = addEdit("lineEditRelTol", tr("Relative Tolerance:"));
	QLabel * absLabel = new QLabel(tr("Absolute tolerances"), this);
	grid->addWidget(absLabel, row++, 0, 1, 3);
	m_lineEditAbsTolEnergy = addEdit("lineEditAbsTolEnergy", tr("Energy Balance Equation:"), &m_labelAbsTolEnergy);
	m_labelAbsTolEnergy->setObjectName("labelAbsTolEnergy");
	m_lineEditAbsTolMoisture = addEdit("lineEditAbsTolMoisture", tr("Moisture Mass Balance Equation:"));
	m_lineEditAbsTolAir = addEdit("lineEditAbsTolAir", tr("Air Mass Balance Equation:"));
	m_lineEditAbsTolSalt = addEdit("lineEditAbsTolSalt", tr("Salt Mass Balance Equations:"));
	m_lineEditAbsTolVOC = addEdit("lineEditAbsTolVOC", tr("Pollutant Mass Balance Equations:"));
	grid->addWidget(new QLabel(tr("Maximum time step size:"), this), row, 0);
	m_lineEditMaxDT = new Wendle::ParameterEdit(this);
	m_lineEditMaxDT->setObjectName("lineEditMaxDT");
	m_comboBoxMaxDT = new QComboBox(this);
	m_comboBoxMaxDT->setObjectName("comboBoxMaxDT");
	grid->addWidget(m_lineEditMaxDT, row, 1);
	grid->addWidget(m_comboBoxMaxDT, row, 2);
	grid->setColumnStretch(1, 1);
	mainLayout->addStretch(1);

	const double big = std::numeric_limits<double>::max();
	typedef VALLORN::SolverSettings S;
	// Both bounds are excluded: a relative tolerance must lie strictly between 1e-15 and 1. The
	// absolute tolerances share the lower bound and have the largest double as upper one, which is
	// no limit in practice.
	m_lineEditRelTol->setup(1e-15, 1, keywordDescription(S::P_RelTol), false, false);
	m_lineEditAbsTolEnergy->setup(1e-15, big, keywordDescription(S::P_AbsTolEnergy), false, false);
	m_lineEditAbsTolMoisture->setup(1e-15, big, keywordDescription(S::P_AbsTolMoisture), false, false);
	m_lineEditAbsTolAir->setup(1e-15, big, keywordDescription(S::P_AbsTolAir), false, false);
	m_lineEditAbsTolSalt->setup(1e-15, big, keywordDescription(S::P_AbsTolSalt), false, false);
	m_lineEditAbsTolVOC->setup(1e-15, big, keywordDescription(S::P_AbsTolPollutant), false, false);
	m_lineEditMaxDT->setup(m_comboBoxMaxDT, KOR::Unit("s"), 1e-15, big, keywordDescription(S::P_MaxTimeStep), false, false);

	// The energy row is hidden but stays set up, connected and filled by updateUi(), so showing it
	// takes no more than these two lines.
	m_lineEditAbsTolEnergy->setVisible(false);
	m_labelAbsTolEnergy->setVisible(false);

	connect(&VlrProjectHandler::instance(), &VlrProjectHandler::modified, this, &VlrSimulationSolverOptions::onProjectModified);
	// Matches slots with child object names, so it has to follow the creation and naming of the
	// edits.
	QMetaObject::connectSlotsByName(this);
}


// Installs the layout on the page, which must not have one yet, and puts the header in italics on
// top. The page owns the layout and the label; the caller appends its own content to the returned
// layout.
QVBoxLayout * VlrSimulationSolverOptions::createPageLayout(QWidget * page, const QString & header) {
	QVBoxLayout * layout = new QVBoxLayout(page);
	layout->setContentsMargins(0, 0, 0, 0);
	QLabel * label = new QLabel(header, page);
	label->setWordWrap(true);
	QFont f = label->font();
	f.setItalic(true);
	label->setFont(f);
	layout->addWidget(label);
	return layout;
}


// For edits with a unit. Name, unit and value are compared with the stored parameter, so a new
// unit alone already counts as a change. An unset parameter has an empty name and therefore never
// matches the keyword.
void VlrSimulationSolverOptions::parameterEditingFinished(VALLORN::SolverSettings::para_t p, const Wendle::ParameterEdit * edit) {
	if (!VlrProjectHandler::hasInstance() || !VlrProjectHandler::instance().isValid())
		return;		// closing: the edits report their lost focus
	VALLORN::SolverSettings s = VlrProjectHandler::instance().project().init.solverSettings;
	const KOR::Parameter para = edit->toParameter(VALLORN::KeywordList::Keyword(PARA_CATEGORY, p));
	const KOR::Parameter & old = s.m_para[p];
	// The value may differ by a relative 1e-8: with 3600 stored, a deviation up to 0.000036 is
	// taken as unchanged. With 0 stored the margin is 0 as well, and just an exact 0 matches.
	if (old.m_name == para.m_name && old.m_ioUnit == para.m_ioUnit &&
		std::fabs(old.m_value - para.m_value) <= 1e-8 * std::fabs(old.m_value))
		return;
	// old refers into s, so the comparison has to be finished before this assignment overwrites
	// it.
	s.m_para[p] = para;
	pushSolverSettings(s);
}


// For edits without a unit. Here empty text is a value of its own, meaning that the parameter is
// not set.
void VlrSimulationSolverOptions::parameterEditingFinished(VALLORN::SolverSettings::para_t p, const Wendle::ValidatingLineEdit * edit) {
	if (!VlrProjectHandler::hasInstance() || !VlrProjectHandler::instance().isValid())
		return;		// closing: the edits report their lost focus
	VALLORN::SolverSettings s = VlrProjectHandler::instance().project().init.solverSettings;
	// isValid() is asked too, so that empty text clears a parameter just where the edit permits
	// it.
	if (edit->isValid() && edit->text().trimmed().isEmpty()) {
		// An empty name marks an unset parameter. Clearing it again would add an undo step without
		// effect.
		if (s.m_para[p].m_name.empty())
			return;
		s.m_para[p].clear();
		pushSolverSettings(s);
		return;
	}
	const double v = edit->value();
	// The comparison is exact here. The name is tested as well, because an unset parameter must be
	// stored even if its leftover m_value happens to equal the entered number.
	if (!s.m_para[p].m_name.empty() && s.m_para[p].m_value == v)
		return;
	// The edit supplies a bare number, so the unit comes from the keyword list.
	s.m_para[p].set(VALLORN::KeywordList::Keyword(PARA_CATEGORY, p), v, VALLORN::KeywordList::Unit(PARA_CATEGORY, p));
	pushSolverSettings(s);
}


void VlrSimulationSolverOptions::onProjectModified(int modificationType, void *) {
	if (modificationType == MODIFIED_SOLVER_SETTINGS || modificationType == MODIFIED_WHOLE_PROJECT)
		updateUi();
}


void VlrSimulationSolverOptions::on_lineEditRelTol_editingFinishedSuccessfully() {
	parameterEditingFinished(VALLORN::SolverSettings::P_RelTol, m_lineEditRelTol);
}
void VlrSimulationSolverOptions::on_lineEditAbsTolEnergy_editingFinishedSuccessfully() {
	parameterEditingFinished(VALLORN::SolverSettings::P_AbsTolEnergy, m_lineEditAbsTolEnergy);
}
void VlrSimulationSolverOptions::on_lineEditAbsTolMoisture_editingFinishedSuccessfully() {
	parameterEditingFinished(VALLORN::SolverSettings::P_AbsTolMoisture, m_lineEditAbsTolMoisture);
}
void VlrSimulationSolverOptions::on_lineEditAbsTolAir_editingFinishedSuccessfully() {
	parameterEditingFinished(VALLORN::SolverSettings::P_AbsTolAir, m_lineEditAbsTolAir);
}
void VlrSimulationSolverOptions::on_lineEditAbsTolSalt_editingFinishedSuccessfully() {
	parameterEditingFinished(VALLORN::SolverSettings::P_AbsTolSalt, m_lineEditAbsTolSalt);
}
void VlrSimulationSolverOptions::on_lineEditAbsTolVOC_editingFinishedSuccessfully() {
	parameterEditingFinished(VALLORN::SolverSettings::P_AbsTolPollutant, m_lineEditAbsTolVOC);
}
void VlrSimulationSolverOptions::on_lineEditMaxDT_editingFinishedSuccessfully() {
	parameterEditingFinished(VALLORN::SolverSettings::P_MaxTimeStep, m_lineEditMaxDT);
}


void VlrSimulationSolverOptions::updateUi() {
	if (!VlrProjectHandler::instance().isValid())
		return;
	const VALLORN::SolverSettings & s = VlrProjectHandler::instance().project().init.solverSettings;
	typedef VALLORN::SolverSettings S;
	const QList<QWidget *> edits = { m_lineEditRelTol, m_lineEditAbsTolEnergy, m_lineEditAbsTolMoisture, m_lineEditAbsTolAir,
									 m_lineEditAbsTolSalt, m_lineEditAbsTolVOC, m_lineEditMaxDT, m_comboBoxMaxDT };
	// Filling the widgets must not look like user input: the slots would push new commands during
	// a refresh. The unit box is included because it belongs to the time step edit.
	for (QWidget * w : edits)
		w->blockSignals(true);
	m_lineEditRelTol->setValue(s.m_para[S::P_RelTol].m_value);
	m_lineEditAbsTolEnergy->setValue(s.m_para[S::P_AbsTolEnergy].m_value);
	m_lineEditAbsTolMoisture->setValue(s.m_para[S::P_AbsTolMoisture].m_value);
	m_lineEditAbsTolAir->setValue(s.m_para[S::P_AbsTolAir].m_value);
	m_lineEditAbsTolSalt->setValue(s.m_para[S::P_AbsTolSalt].m_value);
	m_lineEditAbsTolVOC->setValue(s.m_para[S::P_AbsTolPollutant].m_value);
	m_lineEditMaxDT->setFromParameter(s.m_para[S::P_MaxTimeStep], KOR::Unit("s"));
	for (QWidget * w : edits)
		w->blockSignals(false);
}

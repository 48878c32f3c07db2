/*
 * Builds the page for the solver's numerical methods and keeps it in step with the solver settings
 * of the open project. A user's change runs from widget signal to slot, into a copy of the
 * settings and from there into an undo command; the slots do not write to the project themselves.
 * The way back is the handler's modified signal, which leads through onProjectModified() to
 * updateUi(), where the widgets are refilled with their signals blocked. Number and time step
 * edits share parameterEditingFinished() of VlrSimulationSolverOptions, while the choice boxes and
 * flags build their commands here.
 */
#include "VlrSimulationPerformanceOptions.h"

#include <limits>

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

#include <KOR_Unit.h>

#include <VALLORN_KeywordList.h>
#include <VALLORN_Project.h>

#include <Wendle_ParameterEdit.h>
#include <Wendle_ValidatingLineEdit.h>

#include "VlrProjectHandler.h"
#include "VlrSimulationSolverOptions.h"
#include "VlrUndoSolverSettings.h"
#include "VlrKeywordText.h"
#include "VlrUndoStack.h"

namespace {

const char * const PARA_CATEGORY = "SolverSettings::para_t";
const char * const FLAG_CATEGORY = "SolverSettings::flag_t";
// Both values are compared with the type sent by VlrProjectHandler::modified.
// VlrSimulationSolverOptions.cpp holds the same pair, so a change has to be made in both places.
const int MODIFIED_SOLVER_SETTINGS = 12;
const int MODIFIED_WHOLE_PROJECT = 0xff0001;

QString keywordDescription(const char * category, int index) {
	return QCoreApplication::translate("KeywordListQt", VALLORN::KeywordList::Description(category, index));
}

/*! One item per value of the category: its description, the keyword as tool tip, the value as data. */
void fillKeywordCombo(QComboBox * combo, const char * category, int count) {
	// Row i stands for enum value i. currentIndexChanged() casts the row straight to the enum and
	// updateUi() does the reverse, so the entries must not be sorted, filtered or left out.
	for (int i = 0; i < count; ++i)
		VlrKeywordText::addItem(combo, category, i, i);
}

bool flagOn(const KOR::Flag & f) {
	return f.isEnabled();
}

} // namespace


VlrSimulationPerformanceOptions::VlrSimulationPerformanceOptions(QWidget * parent) :
	QWidget(parent)
{
	typedef VALLORN::SolverSettings S;
	QVBoxLayout * mainLayout = VlrSimulationSolverOptions::createPageLayout(this, tr("The options in this page only have an impact on simulation performance, not on results."));

	QGridLayout * grid = new QGridLayout;
	mainLayout->addLayout(grid);
	int row = 0;
	// the long captions wrap beside the fields on a narrow column, the fields keep their width
	auto wrappingLabel = [this](const QString & label) {
		QLabel * l = new QLabel(label, this);
		l->setWordWrap(true);
		return l;
	};
	// The three add helpers share row by reference and each uses up one grid row, so the order of
	// the calls below is the order on the page. A combo or plain edit spans columns 1 and 2; a
	// time step edit leaves column 2 to its unit box.
	auto addCombo = [&](const char * name, const QString & label) {
		QComboBox * c = new QComboBox(this);
		// The object name is part of the wiring: connectSlotsByName() pairs it with slots called
		// on_<name>_<signal>. Renaming an edit or check box without its slot compiles, but the
		// slot is no longer called.
		c->setObjectName(name);
		// as wide as its longest entry: the choice shown is never cut
		c->setSizeAdjustPolicy(QComboBox::AdjustToContents);
		grid->addWidget(wrappingLabel(label), row, 0);
		grid->addWidget(c, row, 1, 1, 2);
		++row;
		return c;
	};
	auto addEdit = [&](const char * name, const QString & label) {
		Wendle::ValidatingLineEdit * e = new Wendle::ValidatingLineEdit(this);
		e->setObjectName(name);
		grid->addWidget(wrappingLabel(label), row, 0);
		grid->addWidget(e, row, 1, 1, 2);
		++row;
		return e;
	};
	// Returns the edit and hands the unit box back through combo, because the caller needs both
	// for setup().
	auto addParaEdit = [&](const char * name, const char * comboName, const QString & label, QComboBox ** combo) {
		Wendle::ParameterEdit * e = new Wendle::ParameterEdit(this);
		e->setObjectName(name);
		*combo = new QComboBox(this);
		(*combo)->setObjectName(comboName);
		grid->addWidget(wrappingLabel(label), row, 0);
		grid->addWidget(e, row, 1);
		grid->addWidget(*combo, row, 2);
		++row;
		return e;
	};
	m_comboBoxIntegrator = addCombo("comboBoxIntegrator", tr("Integrator:"));
	m_lineEditMaxOrder = addEdit("lineEditMaxOrder", tr("Maximum Method Order (1-5):"));
	m_lineEditNonLin = addEdit("lineEditNonLin", tr("Non-linear Iteration Convergence Coefficient:"));
	m_lineEditMaxNonLinIter = addEdit("lineEditMaxNonLinIter", tr("Maximum Non-linear Iterations"));
	m_comboBoxLesSolver = addCombo("comboBoxLesSolver", tr("Linear Equation System Solver:"));
	m_lineEditIterative = addEdit("lineEditIterative", tr("Linear Iteration Convergence Coefficient:"));
	m_lineEditMaxKry = addEdit("lineEditMaxKry", tr("Maximum Dimension for Krylov Subspace:"));
	m_comboBoxPreCond = addCombo("comboBoxPreCond", tr("Preconditioner:"));
	m_lineEditPreBand = addEdit("lineEditPreBand", tr("System band width (band preconditioner):"));
	m_lineEditPreILU = addEdit("lineEditPreILU", tr("Level of fill-in (ILU):"));
	m_lineEditInitialDT = addParaEdit("lineEditInitialDT", "comboBoxInitialDT", tr("Initial time step:"), &m_comboBoxInitialDT);
	m_lineEditMinDT = addParaEdit("lineEditMinDT", "comboBoxMinDT", tr("Time step size limit (model consistency):"), &m_comboBoxMinDT);
	m_checkBoxEnableStabilityLimitDetection = new QCheckBox(tr("Enable BDF Stability Limit Detection"), this);
	m_checkBoxEnableStabilityLimitDetection->setObjectName("checkBoxEnableStabilityLimitDetection");
	grid->addWidget(m_checkBoxEnableStabilityLimitDetection, row++, 0, 1, 3);
	m_checkBoxStabiliyDetection = new QCheckBox(tr("Enable integrator stability heuristic"), this);
	m_checkBoxStabiliyDetection->setObjectName("checkBoxStabiliyDetection");
	grid->addWidget(m_checkBoxStabiliyDetection, row++, 0, 1, 3);
	grid->setColumnStretch(1, 1);
	mainLayout->addStretch(1);

	// The boxes are filled before their signals are connected. The first entry put into an empty
	// combo box becomes current and emits currentIndexChanged, which would otherwise count as a
	// user's choice and push an undo command.
	fillKeywordCombo(m_comboBoxIntegrator, "SolverSettings::integrator_t", S::NUM_I);
	fillKeywordCombo(m_comboBoxLesSolver, "SolverSettings::lesSolver_t", S::NUM_LES);
	fillKeywordCombo(m_comboBoxPreCond, "SolverSettings::precond_t", S::NUM_PC);

	struct EditSetup {
		Wendle::ValidatingLineEdit * edit;
		S::para_t para;
		double minVal, maxVal;
		bool integer, minIncluded;
	};
	// Limits of the edits that take a plain number. With minIncluded false the lower bound itself
	// is refused: the coefficients must be greater than 1e-10, while the integer limits may be
	// exactly 1.
	const EditSetup setups[] = {
		{ m_lineEditMaxOrder, S::P_MaxOrder, 1, 5, true, true },
		{ m_lineEditNonLin, S::P_NonlinSolverConvCoeff, 1e-10, 1000, false, false },
		{ m_lineEditMaxNonLinIter, S::P_MaxNonlinIter, 1, 1000, true, true },
		{ m_lineEditIterative, S::P_IterativeSolverConvCoeff, 1e-10, 1, false, false },
		{ m_lineEditMaxKry, S::P_MaxKrylovDim, 1, 100000, true, true },
		{ m_lineEditPreBand, S::P_PreBandWidth, 1, 100000, true, true },
		{ m_lineEditPreILU, S::P_PreILUWidth, 1, 100000, true, true },
	};
	// For example, the method order accepts 5, but the Krylov dimension stops at 99999 because its
	// bound of 100000 is excluded.
	for (const EditSetup & e : setups) {
		// the order limit includes its upper bound, all other upper bounds are excluded
		e.edit->setup(e.minVal, e.maxVal, keywordDescription(PARA_CATEGORY, e.para), e.minIncluded, e.para == S::P_MaxOrder);
		e.edit->m_acceptOnlyInteger = e.integer;
		// Empty text is valid in these edits. parameterEditingFinished() then clears the parameter
		// instead of storing a number.
		e.edit->setEmptyAllowed(true, tr("auto", "as in automatic"));
	}
	const double big = std::numeric_limits<double>::max();
	// Zero is the excluded lower bound, so a time step has to be greater than 0. Empty text is not
	// enabled for these two edits.
	m_lineEditInitialDT->setup(m_comboBoxInitialDT, KOR::Unit("s"), 0, big,
							   keywordDescription(PARA_CATEGORY, S::P_InitialTimeStep), false, false);
	m_lineEditMinDT->setup(m_comboBoxMinDT, KOR::Unit("s"), 0, big, keywordDescription(PARA_CATEGORY, S::P_MinTimeStep), false, false);

	connect(&VlrProjectHandler::instance(), &VlrProjectHandler::modified, this, &VlrSimulationPerformanceOptions::onProjectModified);
	// These boxes share one slot whose name does not follow the on_<name>_<signal> pattern, so
	// they are connected by hand. The signature in SIGNAL() picks the variant that carries the
	// index.
	for (QComboBox * c : { m_comboBoxIntegrator, m_comboBoxLesSolver, m_comboBoxPreCond })
		connect(c, SIGNAL(currentIndexChanged(int)), this, SLOT(currentIndexChanged(int)));
	// Has to come after the widgets have been created and named, since it searches the existing
	// children of this page.
	QMetaObject::connectSlotsByName(this);
}


// Other modification types leave the solver settings alone as far as this page is concerned and
// cause no refresh.
void VlrSimulationPerformanceOptions::onProjectModified(int modificationType, void *) {
	if (modificationType == MODIFIED_SOLVER_SETTINGS || modificationType == MODIFIED_WHOLE_PROJECT)
		updateUi();
}


// Ignores which box sent the signal and reads all three again. The two untouched boxes write back
// what they show, so they must already match the project, which updateUi() takes care of.
void VlrSimulationPerformanceOptions::currentIndexChanged(int) {
	if (!VlrProjectHandler::hasInstance() || !VlrProjectHandler::instance().isValid())
		return;
	// This is a copy. The project keeps its old settings until the command is pushed.
	VALLORN::SolverSettings s = VlrProjectHandler::instance().project().init.solverSettings;
	s.m_integrator = static_cast<VALLORN::SolverSettings::integrator_t>(m_comboBoxIntegrator->currentIndex());
	s.m_lesSolver = static_cast<VALLORN::SolverSettings::lesSolver_t>(m_comboBoxLesSolver->currentIndex());
	s.m_preconditioner = static_cast<VALLORN::SolverSettings::precond_t>(m_comboBoxPreCond->currentIndex());
	VlrUndoStack::instance().push(new VlrUndoSolverSettings("Solver parameter changed...", s));
}


// Shared by both check box slots. The state is a Qt::CheckState, and anything but Qt::Checked
// counts as off.
void VlrSimulationPerformanceOptions::setFlag(int flag, int state) {
	if (!VlrProjectHandler::hasInstance() || !VlrProjectHandler::instance().isValid())
		return;
	VALLORN::SolverSettings s = VlrProjectHandler::instance().project().init.solverSettings;
	const bool on = (state == Qt::Checked);
	// A state the project already holds pushes no command, so the undo history gets no empty step.
	if (on == flagOn(s.m_flag[flag]))
		return;
	// switched off, the flag keeps its keyword and holds false
	s.m_flag[flag].set(VALLORN::KeywordList::Keyword(FLAG_CATEGORY, flag), on);
	VlrUndoStack::instance().push(new VlrUndoSolverSettings(
		QCoreApplication::translate("VlrSimulationSolverOptions", "Solver parameter changed"), s));
}


void VlrSimulationPerformanceOptions::on_checkBoxEnableStabilityLimitDetection_stateChanged(int state) {
	setFlag(VALLORN::SolverSettings::F_UseStabilityLimitDetection, state);
}
void VlrSimulationPerformanceOptions::on_checkBoxStabiliyDetection_stateChanged(int state) {
	setFlag(VALLORN::SolverSettings::F_EnableAutoIntegratorReinitHeuristic, state);
}
// The edits with a plain number use the ValidatingLineEdit overload, which also handles empty text
// as a cleared parameter.
void VlrSimulationPerformanceOptions::on_lineEditMaxOrder_editingFinishedSuccessfully() {
	VlrSimulationSolverOptions::parameterEditingFinished(VALLORN::SolverSettings::P_MaxOrder, m_lineEditMaxOrder);
}
void VlrSimulationPerformanceOptions::on_lineEditNonLin_editingFinishedSuccessfully() {
	VlrSimulationSolverOptions::parameterEditingFinished(VALLORN::SolverSettings::P_NonlinSolverConvCoeff, m_lineEditNonLin);
}
void VlrSimulationPerformanceOptions::on_lineEditMaxNonLinIter_editingFinishedSuccessfully() {
	VlrSimulationSolverOptions::parameterEditingFinished(VALLORN::SolverSettings::P_MaxNonlinIter, m_lineEditMaxNonLinIter);
}
void VlrSimulationPerformanceOptions::on_lineEditMaxKry_editingFinishedSuccessfully() {
	VlrSimulationSolverOptions::parameterEditingFinished(VALLORN::SolverSettings::P_MaxKrylovDim, m_lineEditMaxKry);
}
void VlrSimulationPerformanceOptions::on_lineEditIterative_editingFinishedSuccessfully() {
	VlrSimulationSolverOptions::parameterEditingFinished(VALLORN::SolverSettings::P_IterativeSolverConvCoeff, m_lineEditIterative);
}
void VlrSimulationPerformanceOptions::on_lineEditPreBand_editingFinishedSuccessfully() {
	VlrSimulationSolverOptions::parameterEditingFinished(VALLORN::SolverSettings::P_PreBandWidth, m_lineEditPreBand);
}
void VlrSimulationPerformanceOptions::on_lineEditPreILU_editingFinishedSuccessfully() {
	VlrSimulationSolverOptions::parameterEditingFinished(VALLORN::SolverSettings::P_PreILUWidth, m_lineEditPreILU);
}
// The argument type selects the ParameterEdit overload here, which takes the unit from the edit
// and compares it along with the value.
void VlrSimulationPerformanceOptions::on_lineEditInitialDT_editingFinishedSuccessfully() {
	VlrSimulationSolverOptions::parameterEditingFinished(VALLORN::SolverSettings::P_InitialTimeStep, m_lineEditInitialDT);
}
void VlrSimulationPerformanceOptions::on_lineEditMinDT_editingFinishedSuccessfully() {
	VlrSimulationSolverOptions::parameterEditingFinished(VALLORN::SolverSettings::P_MinTimeStep, m_lineEditMinDT);
}


// Copies the project's settings into the widgets. The validity check comes first, as there is no
// project to read from otherwise.
void VlrSimulationPerformanceOptions::updateUi() {
	if (!VlrProjectHandler::instance().isValid())
		return;
	typedef VALLORN::SolverSettings S;
	const S & s = VlrProjectHandler::instance().project().init.solverSettings;
	const QList<QWidget *> blocked = { m_comboBoxIntegrator, m_comboBoxLesSolver, m_comboBoxPreCond, m_lineEditMaxOrder,
									   m_lineEditNonLin, m_lineEditMaxNonLinIter, m_lineEditIterative, m_lineEditMaxKry,
									   m_lineEditPreBand, m_lineEditPreILU, m_lineEditInitialDT, m_lineEditMinDT,
									   m_comboBoxInitialDT, m_comboBoxMinDT };
	// Without the block, setCurrentIndex() on the integrator box would run currentIndexChanged()
	// while the other two boxes still show their former choices, and that mixture would be pushed
	// as a new command.
	for (QWidget * w : blocked)
		w->blockSignals(true);
	const KOR::Unit none("---");
	// The OrClear call goes with the seven edits that may be empty; the two time steps use the
	// plain one.
	m_lineEditMaxOrder->setFromParameterOrClear(s.m_para[S::P_MaxOrder], none);
	m_lineEditNonLin->setFromParameterOrClear(s.m_para[S::P_NonlinSolverConvCoeff], none);
	m_lineEditMaxNonLinIter->setFromParameterOrClear(s.m_para[S::P_MaxNonlinIter], none);
	m_lineEditIterative->setFromParameterOrClear(s.m_para[S::P_IterativeSolverConvCoeff], none);
	m_lineEditMaxKry->setFromParameterOrClear(s.m_para[S::P_MaxKrylovDim], none);
	m_lineEditPreBand->setFromParameterOrClear(s.m_para[S::P_PreBandWidth], none);
	m_lineEditPreILU->setFromParameterOrClear(s.m_para[S::P_PreILUWidth], none);
	m_lineEditMinDT->setFromParameter(s.m_para[S::P_MinTimeStep]);
	m_lineEditInitialDT->setFromParameter(s.m_para[S::P_InitialTimeStep]);
	m_comboBoxIntegrator->setCurrentIndex(s.m_integrator);
	m_comboBoxLesSolver->setCurrentIndex(s.m_lesSolver);
	m_comboBoxPreCond->setCurrentIndex(s.m_preconditioner);
	// The linear iteration and preconditioner fields are open for GMRES and BiCGStab. With another
	// solver they are disabled but still filled, and their stored values stay in the settings, so
	// switching back brings them up again.
	const bool iterative = (s.m_lesSolver == S::LES_GMRES || s.m_lesSolver == S::LES_BiCGStab);
	for (QWidget * w : std::initializer_list<QWidget *>{ m_lineEditIterative, m_lineEditMaxKry, m_lineEditPreBand, m_lineEditPreILU, m_comboBoxPreCond })
		w->setEnabled(iterative);
	for (QWidget * w : blocked)
		w->blockSignals(false);
	for (int i = 0; i < S::NUM_F; ++i) {
		// Any flag other than F_UseStabilityLimitDetection lands on the second box, so a new flag
		// needs this choice extended.
		QCheckBox * c = (i == S::F_UseStabilityLimitDetection) ? m_checkBoxEnableStabilityLimitDetection : m_checkBoxStabiliyDetection;
		// The check boxes are not in the blocked list above and are silenced one by one, so that a
		// refresh does not reach setFlag().
		c->blockSignals(true);
		c->setChecked(flagOn(s.m_flag[i]));
		c->blockSignals(false);
	}
}

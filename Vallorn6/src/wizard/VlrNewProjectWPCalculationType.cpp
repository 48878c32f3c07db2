/*
 * Builds the wizard page that chooses between thermal and hygrothermal simulation and sets the
 * simulated period, then writes both into an Init section. The start date text and the duration
 * edit are the inputs; the end date is derived from them for display and is never read back. Each
 * text change makes the wizard ask isComplete() again, while the end date is recalculated once
 * editing of an input is finished. updateInit() relies on a valid start, which isComplete() checks
 * beforehand.
 */
#include "VlrNewProjectWPCalculationType.h"

#include <cmath>
#include <limits>

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include <KOR_Time.h>
#include <KOR_Unit.h>

#include <VALLORN_Init.h>
#include <VALLORN_KeywordList.h>

#include <Wendle_ParameterEdit.h>

#include "DateTimeValidator.h"
#include "VlrNewProjectWizardWatermark.h"

namespace {

// Parses the text anew on each call, so no separate date value has to be kept in step with the
// field. A text that is no date gives a time that fails isValid(), which the callers on this page
// test except updateInit().
KOR::Time startTime(const QLineEdit * edit) {
	return KOR::Time::fromDateTimeFormat(edit->text().toStdString());
}

} // namespace


VlrNewProjectWPCalculationType::VlrNewProjectWPCalculationType(QWidget * parent) : QWizardPage(parent) {
	setObjectName("VlrNewProjectWPCalculationType");
	resize(653, 362);
	QVBoxLayout * lay = new QVBoxLayout(this);
	lay->setObjectName("verticalLayout");
	QLabel * label = new QLabel(tr("Simulation type"), this);
	label->setObjectName("label");
	lay->addWidget(label);
	radioButtonPureThermal = new QRadioButton(tr("Pure thermal simulation"), this);
	radioButtonPureThermal->setObjectName("radioButtonPureThermal");
	lay->addWidget(radioButtonPureThermal);
	radioButtonHygrothermalSimulation = new QRadioButton(tr("Hygrothermal simulation"), this);
	radioButtonHygrothermalSimulation->setObjectName("radioButtonHygrothermalSimulation");
	lay->addWidget(radioButtonHygrothermalSimulation);
	lay->addSpacing(20);

	groupBoxSimulationTimeFrame = new QGroupBox(tr("Simulation Time Frame"), this);
	groupBoxSimulationTimeFrame->setObjectName("groupBoxSimulationTimeFrame");
	QGridLayout * grid = new QGridLayout(groupBoxSimulationTimeFrame);
	grid->setObjectName("gridLayout");
	QLabel * labelStart = new QLabel(tr("Start date:"), groupBoxSimulationTimeFrame);
	labelStart->setObjectName("labelStart");
	lineEditStartDate = new QLineEdit(groupBoxSimulationTimeFrame);
	lineEditStartDate->setObjectName("lineEditStartDate");
	lineEditStartDate->setPlaceholderText(tr("dd.mm.yyyy hh:mm:ss"));
	QLabel * labelEnd = new QLabel(tr("End date:"), groupBoxSimulationTimeFrame);
	labelEnd->setObjectName("labelEnd");
	lineEditEndDate = new QLineEdit(groupBoxSimulationTimeFrame);
	lineEditEndDate->setObjectName("lineEditEndDate");
	lineEditEndDate->setReadOnly(true);
	// shown only: Tab goes from the start date on to the duration
	lineEditEndDate->setFocusPolicy(Qt::ClickFocus);
	lineEditEndDate->setPlaceholderText(tr("dd.mm.yyyy hh:mm:ss"));
	QLabel * labelDuration = new QLabel(tr("Duration:"), groupBoxSimulationTimeFrame);
	labelDuration->setObjectName("label_3");
	lineEditDuration = new Wendle::ParameterEdit(groupBoxSimulationTimeFrame);
	lineEditDuration->setObjectName("lineEditDuration");
	comboBoxUnitDuration = new QComboBox(groupBoxSimulationTimeFrame);
	comboBoxUnitDuration->setObjectName("comboBoxUnitDuration");
	grid->addWidget(labelStart, 0, 0);
	grid->addWidget(lineEditStartDate, 0, 1, 1, 2);
	grid->addWidget(labelEnd, 1, 0);
	grid->addWidget(lineEditEndDate, 1, 1, 1, 2);
	grid->addWidget(labelDuration, 2, 0);
	grid->addWidget(lineEditDuration, 2, 1);
	grid->addWidget(comboBoxUnitDuration, 2, 2);
	grid->setColumnStretch(1, 1);
	lay->addWidget(groupBoxSimulationTimeFrame);
	lay->addStretch(1);

	setNewProjectWizardWatermark(this);
	setTitle(tr("Calculation setup"));
	setSubTitle(tr("Select the type of simulation you want to perform. Other settings, such as ice formation, can be "
				   "made later in the simulation settings."));
	// Both radio buttons have the page as parent, so Qt makes them exclusive: ticking this one
	// leaves the other off, and the two registered fields are opposites.
	radioButtonHygrothermalSimulation->setChecked(true);
	registerField("thermalCalculation", radioButtonPureThermal);
	registerField("hygrothermalCalculation", radioButtonHygrothermalSimulation);

	// The duration has seconds as its base unit, and updateEndDate() relies on that when it adds
	// the value to the start. The setup comes before the default value of 5 a is put in below.
	lineEditDuration->setup(comboBoxUnitDuration, KOR::Unit("s"), 0, std::numeric_limits<double>::max(),
							tr("Duration of the simulation."), false, false);
	lineEditStartDate->setValidator(new DateTimeValidator(lineEditStartDate));
	lineEditEndDate->setValidator(new DateTimeValidator(lineEditEndDate));

	{
		const QSignalBlocker b1(lineEditStartDate);
		const QSignalBlocker b2(lineEditEndDate);
		const QSignalBlocker b3(lineEditDuration);
		// Year 2020 with an offset of 0 seconds is the start of 1 January 2020. The end is
		// calculated here by hand because no slot is connected yet; its 5 years must match the "5
		// a" given to the duration edit below, or the page opens with dates that contradict each
		// other.
		const KOR::Time start(2020, 0);
		KOR::Time end = start;
		end += 5 * KOR::Time::SECONDS_PER_YEAR;
		lineEditStartDate->setText(QString::fromStdString(start.toDateTimeFormat('.')));
		lineEditEndDate->setText(QString::fromStdString(end.toDateTimeFormat('.')));
		lineEditDuration->setFromParameter(KOR::Parameter("Duration", 5, "a"));
	}
	// With a validator set, QLineEdit emits editingFinished only for acceptable text, so
	// half-typed dates do not reach the end date.
	connect(lineEditStartDate, &QLineEdit::editingFinished, this, &VlrNewProjectWPCalculationType::on_lineEditStartDate_editingFinished);
	connect(lineEditDuration, &Wendle::ParameterEdit::editingFinishedSuccessfully, this,
			&VlrNewProjectWPCalculationType::on_lineEditDuration_editingFinishedSuccessfully);
	// textChanged also fires for every keystroke, which lets the wizard buttons follow the typing.
	// A start that is still valid keeps the old end until editing is finished.
	connect(lineEditStartDate, &QLineEdit::textChanged, this, [this]() {
		// a rejected start has no end (the old end would belong to another start)
		if (!startTime(lineEditStartDate).isValid())
			lineEditEndDate->clear();
		emit completeChanged();
	});
	connect(lineEditDuration, &QLineEdit::textChanged, this, &QWizardPage::completeChanged);
}


bool VlrNewProjectWPCalculationType::isComplete() const {
	return startTime(lineEditStartDate).isValid() && lineEditDuration->isValid();
}


// Example: a start of 01.03.2021 00:00:00 gives the start year 2021 and a start of 59 days, 59 *
// 86400 = 5097600 s.
void VlrNewProjectWPCalculationType::updateInit(VALLORN::Init & init) const {
	init.balanceEquationModule = radioButtonPureThermal->isChecked() ? "BEHeat" : "BEHeatMoisture";
	const KOR::Time start = startTime(lineEditStartDate);
	// A reference into the Init section; an equal year is left untouched rather than set again.
	KOR::IntegerParameter & year = init.intPara[VALLORN::Init::IP_StartYear];
	if (start.m_year != year.m_value)
		year.set(VALLORN::KeywordList::Keyword("Init::intpara_t", VALLORN::Init::IP_StartYear), start.m_year);
	// seconds since 1 January of the start year
	const double seconds = KOR::Time(start.m_year, 0).secondsUntil(start);
	KOR::Parameter & p = init.interval.m_para[VALLORN::Interval::P_Start];
	// An unchanged start keeps its existing parameter. The tolerance is relative: at 5097600 s it
	// is about 0.05 s, and for a start on 1 January both sides are 0 and the <= still holds. A
	// stored start in another unit, such as days, counts as different and is replaced by one in
	// seconds.
	const bool same = p.m_name == "Start" && p.m_ioUnit == KOR::Unit("s")
					  && std::fabs(p.m_value - seconds) <= 1e-8 * std::max(std::fabs(seconds), std::fabs(p.m_value));
	if (!same)
		p = KOR::Parameter("Start", seconds, "s");
	init.interval.m_para[VALLORN::Interval::P_End].clear();
	init.interval.m_para[VALLORN::Interval::P_Duration] = lineEditDuration->toParameter("Duration");
}


// Does nothing while either input is invalid. For an invalid start the textChanged handler has
// already emptied the end date.
void VlrNewProjectWPCalculationType::updateEndDate() {
	KOR::Time t = startTime(lineEditStartDate);
	if (!t.isValid() || !lineEditDuration->isValid())
		return;
	// Adding to a KOR::Time counts in seconds, as with the default end in the constructor.
	t += lineEditDuration->toParameter("Duration").m_value;
	lineEditEndDate->setText(QString::fromStdString(t.toDateTimeFormat('.')));
}


void VlrNewProjectWPCalculationType::on_lineEditStartDate_editingFinished() {
	updateEndDate();
}


void VlrNewProjectWPCalculationType::on_lineEditDuration_editingFinishedSuccessfully() {
	updateEndDate();
}

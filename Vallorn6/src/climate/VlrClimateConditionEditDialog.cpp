/*
 * Builds a modal dialog that edits one climate condition: a constant, one or two sine waves, a
 * column of a data file, or a co-simulation input. edit() copies the condition into the inputs,
 * runs the dialog and, once accept() has validated the entries, rebuilds the condition from them
 * through storeKind(). The unit of the chosen type, m_unit, governs how values are labelled, read
 * and stored, so it has to be set before the inputs are filled. Editing an input of a sine wave or
 * the file page leads to onParameterEditingFinished(), which assembles a temporary condition for
 * the chart. The file page keeps two texts: the file that can be opened, and the reference label
 * that is stored.
 */
#include "VlrClimateConditionEditDialog.h"

#include <limits>

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <KOR_CSVReader.h>
#include <KOR_Exception.h>
#include <KOR_Parameter.h>
#include <KOR_Path.h>
#include <KOR_StringUtils.h>

#include <VALLORN_ClimateCond.h>
#include <VALLORN_KeywordList.h>

#include <Wendle_DisplayUnit.h>
#include <Wendle_BrowseFilenameWidget.h>
#include <Wendle_ParameterEdit.h>
#include <Wendle_ValidatingLineEdit.h>

#include "VlrOpenHelp.h"
#include "VlrVerticalScrollArea.h"
#include "VlrClimateDataPreviewWidget.h"
#include "VlrClimateProjectAccess.h"
#include "VlrConditionTextUtils.h"
#include "VlrInputUtils.h"
#include "VlrPathFromQString.h"
#include "VlrSettings.h"
#include "VlrKeywordText.h"

using VALLORN::ClimateCond;

namespace {

/*! The name of the condition's unit ("C"), in which its values are entered and stored. */
QString unitNameOf(const KOR::Unit & unit) {
	return QString::fromStdString(unit.name());
}

/*! The unit of an amplitude or shift: a temperature difference in K, else the condition's unit. */
QString amplitudeUnitNameOf(const KOR::Unit & unit) {
	// C and K share the base unit K, so a condition in C gives "K" here. Read in C, an amplitude
	// of 5 would count as the temperature 278.15 K instead of a difference of 5 K.
	return unit.baseUnitIndex() == KOR::Unit("K").baseUnitIndex() ? QString("K") : unitNameOf(unit);
}

// Enumeration names under which the keyword list looks up keywords and units. Each is passed
// together with a value of the enumeration it names.
const char * const CAT_TYPE = "ClimateCond::condition_t";
const char * const CAT_KIND = "ClimateCond::kind_t";
const char * const CAT_PARA = "ClimateCond::para_t";
const char * const CAT_FLAG = "ClimateCond::flag_t";

// Stands for "no limit" in the input ranges. The lower end is written as -MAX_VALUE because
// numeric_limits<double>::min() is the smallest positive normal number, not the most negative one.
const double MAX_VALUE = std::numeric_limits<double>::max();

// Both texts are written in front of relative paths by fileReference() and searched for by
// fillFilePage(), so a changed spelling would no longer be recognised in references that are
// already stored.
const char * const PROJECT_DIR_PLACEHOLDER = "${Project Directory}";
const char * const USER_CLIMATE_DB_PLACEHOLDER = "${User Climate Database}";


/*! Sets a flag that the default-constructed condition has defined and on: a box at that
	default keeps it so, an unchecked box stores it as off.
*/
void setFlagDefaultOn(const QCheckBox * box, ClimateCond & cc, ClimateCond::flag_t f) {
	// Relies on cc being freshly constructed: a checked box writes nothing, so a flag that was
	// already off would stay off. edit() resets the condition before it stores the inputs.
	if (!box->isChecked())
		cc.m_flag[f].set(VALLORN::KeywordList::Keyword(CAT_FLAG, f), false);
}

/*! The file name without its "?N" column suffix, and the column (1 without suffix). */
QString splitColumn(const QString & fileName, unsigned int & column) {
	KOR::Path path;
	column = 1;
	// For "data.tsv?3" this yields the path "data.tsv" and column 3. A name that does not split
	// goes back exactly as it was given.
	if (!pathFromQString(fileName).splitColumnIndex(path, column))
		return fileName;
	return QString::fromStdString(path.str());
}

} // namespace


VlrClimateConditionEditDialog::VlrClimateConditionEditDialog(QWidget * parent) :
	VlrBasicEditDialog(parent)
{
	// Comes first because it creates the widgets that the rest of the constructor fills,
	// configures and connects through the member pointers.
	buildForm();

	// type and kind items
	m_comboBoxType->blockSignals(true);
	// Items are added in enumeration order without gaps, since the current index is later cast
	// straight to condition_t.
	for (int i = 0; i < ClimateCond::NUM_C; ++i)
		VlrKeywordText::addItem(m_comboBoxType, CAT_TYPE, i);
	m_comboBoxType->blockSignals(false);
	m_comboBoxKind->blockSignals(true);
	// Stops before the location climate kind, which a user cannot choose; edit() appends that item
	// only while such a condition is open. As with the types, the item index is the enumeration
	// value.
	for (int i = 0; i < ClimateCond::K_ZELM; ++i)
		VlrKeywordText::addItem(m_comboBoxKind, CAT_KIND, i);
	m_comboBoxKind->blockSignals(false);

	// inputs, ranges and their texts
	const QString numeric = tr("A valid numeric value is required.");
	const QString positiveAmplitude = tr("Amplitude must be a positive numeric value.");
	const QString positivePeriod = tr("Period must be a positive numeric value.");
	const QString phase = tr("Phase shift must be a numeric value.");
	m_lineEditPeriod->setup(m_comboBoxPeriod, KOR::Unit("d"), 0, MAX_VALUE, positivePeriod, false, false);
	m_lineEditPhaseShift->setup(m_comboBoxPhaseShift, KOR::Unit("h"), -MAX_VALUE, MAX_VALUE, phase, false, false);
	m_lineEditPeriod2->setup(m_comboBoxPeriod2, KOR::Unit("a"), 0, MAX_VALUE, positivePeriod, false, false);
	m_lineEditPhaseShift2->setup(m_comboBoxPhaseShift2, KOR::Unit("a"), -MAX_VALUE, MAX_VALUE, phase, false, false);
	m_lineEditConstant->setup(-MAX_VALUE, MAX_VALUE, numeric, false, false);
	m_lineEditMeanValue->setup(-MAX_VALUE, MAX_VALUE, numeric, false, false);
	m_lineEditAmplitude->setup(0, MAX_VALUE, positiveAmplitude, false, false);
	m_lineEditAmplitude2->setup(0, MAX_VALUE, positiveAmplitude, false, false);
	m_lineEditShiftValue->setup(-MAX_VALUE, MAX_VALUE, numeric, false, false);
	m_lineEditFMUVarDefault->setup(-MAX_VALUE, MAX_VALUE, numeric, false, false);

	// The casts give the braced list a single element type; a mix of ParameterEdit and
	// ValidatingLineEdit pointers could not be deduced. The constant and the co-simulation default
	// are not in the list because their kinds have no chart to refresh.
	for (Wendle::ValidatingLineEdit * e : { m_lineEditMeanValue, m_lineEditAmplitude,
			static_cast<Wendle::ValidatingLineEdit *>(m_lineEditPeriod), static_cast<Wendle::ValidatingLineEdit *>(m_lineEditPhaseShift),
			m_lineEditAmplitude2, static_cast<Wendle::ValidatingLineEdit *>(m_lineEditPeriod2),
			static_cast<Wendle::ValidatingLineEdit *>(m_lineEditPhaseShift2), m_lineEditShiftValue,
			m_lineEditClipMinValue, m_lineEditClipMaxValue })
	{
		connect(e, &Wendle::ValidatingLineEdit::editingFinishedSuccessfully, this,
				&VlrClimateConditionEditDialog::onParameterEditingFinished);
	}

	// If the settings cannot be reached, the exception is swallowed and the file dialog falls back
	// to the non-native one.
	bool nonNative = true;
	try {
		nonNative = VlrSettings::instance().m_dontUseNativeDialogs;
	}
	catch (KOR::Exception &) {}
	m_filepathClimateDataFile->setup(QString(), true, true,
		tr("Climate data files (*.ccd *.tsv *.csv);;Simulation result files (*.v6o *.v6b);;All files (*.*)"), nonNative);

	// tab order
	QWidget * order[] = { m_lineEditName, m_comboBoxType, m_comboBoxKind, m_lineEditConstant, m_lineEditMeanValue,
						  m_lineEditAmplitude, m_lineEditPeriod, m_comboBoxPeriod, m_lineEditPhaseShift, m_comboBoxPhaseShift,
						  m_lineEditAmplitude2, m_lineEditPeriod2, m_comboBoxPeriod2, m_lineEditPhaseShift2,
						  m_comboBoxPhaseShift2, m_pushButtonPresetDailyCycle, m_pushButtonPresetAnnualCycle,
						  m_filepathClimateDataFile, m_pushButtonImportDataFile, m_pushButtonEditTexteditor,
						  m_radioButtonRelativeFilePath, m_radioButtonAbsoluteFilePath, m_checkBoxLinearInterpolation,
						  m_checkBoxConstantExtrapolation, m_checkBoxUseCyclicData, m_lineEditShiftValue,
						  m_lineEditFMUVariableName };
	// Chains neighbouring entries pairwise, so the position in the array is the tab position. A
	// new input has to be inserted at its place in the array.
	for (std::size_t i = 1; i < sizeof(order) / sizeof(order[0]); ++i)
		setTabOrder(order[i - 1], order[i]);
	// The browse widget is a composite whose first two direct child widgets take part in the tab
	// order themselves. The calls place them, followed by the import button, directly behind the
	// kind box. The size check skips this if the composite has fewer children.
	QList<QWidget *> inner = m_filepathClimateDataFile->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
	if (inner.size() >= 2) {
		setTabOrder(m_comboBoxKind, inner[0]);
		setTabOrder(inner[0], inner[1]);
		setTabOrder(inner[1], m_pushButtonImportDataFile);
	}

	// Connects the slots named on_<object name>_<signal>, so the object names given in buildForm()
	// and buildFilePage() are functional: renaming a widget without its slot silently cuts the
	// connection. It must run after all widgets exist, and only once, because a second call would
	// make the slots run twice.
	QMetaObject::connectSlotsByName(this);
}


// Creates the widgets and layouts but loads no values. Many widgets are first created with the
// dialog as parent and move to their group box when they are added to its layout.
void VlrClimateConditionEditDialog::buildForm() {
	setObjectName("VlrClimateConditionEditDialog");
	setWindowTitle(tr("Climate condition"));
	// its first size, within the screen
	QSize first(1041, 782);
	// Leaves 20 by 40 pixels of the available area free. With 1024 x 768 available, the limit is
	// 1004 x 728 and the dialog opens at that size instead of 1041 x 782.
	if (const QScreen * sc = screen())
		first = first.boundedTo(sc->availableGeometry().size() - QSize(20, 40));
	resize(first);
	QVBoxLayout * mainLayout = new QVBoxLayout(this);

	auto label = [this](const QString & name, const QString & text) {
		QLabel * l = new QLabel(text, this);
		l->setObjectName(name);
		return l;
	};
	// "TextLabel" is only a filler: on_comboBoxType_currentIndexChanged() writes the real unit,
	// and edit() calls it before the dialog is shown. A new unit label must be added to one of the
	// two lists there.
	auto unitLabel = [this](const QString & name) {
		QLabel * l = new QLabel("TextLabel", this);
		l->setObjectName(name);
		l->setMinimumWidth(50);
		return l;
	};
	// Hands the widget back so that it can be named within the addWidget() call.
	auto named = [](QWidget * w, const QString & name) { w->setObjectName(name); return w; };

	// specification
	m_groupBoxSpecification = new QGroupBox(tr("Specification"), this);
	m_groupBoxSpecification->setObjectName("groupBoxSpecification");
	QGridLayout * spec = new QGridLayout(m_groupBoxSpecification);
	m_lineEditName = new QLineEdit(this);
	m_comboBoxType = new QComboBox(this);
	m_comboBoxKind = new QComboBox(this);
	spec->addWidget(label("labelName", tr("Name:")), 0, 0);
	spec->addWidget(named(m_lineEditName, "lineEditName"), 0, 1);
	spec->addWidget(label("labelType", tr("Type:")), 1, 0);
	spec->addWidget(named(m_comboBoxType, "comboBoxType"), 1, 1);
	spec->addWidget(label("labelKind", tr("Kind:")), 2, 0);
	spec->addWidget(named(m_comboBoxKind, "comboBoxKind"), 2, 1);
	spec->setColumnStretch(1, 1);
	mainLayout->addWidget(m_groupBoxSpecification);

	// the page scrolls up and down where the screen is lower than the page and its chart
	VlrVerticalScrollArea * pageArea = new VlrVerticalScrollArea(this);
	pageArea->setObjectName("scrollAreaPage");
	m_stackedWidget = new QStackedWidget;
	m_stackedWidget->setObjectName("stackedWidget");
	m_stackedWidget->setContentsMargins(0, 0, 0, 0);
	pageArea->setWidget(m_stackedWidget);
	mainLayout->addWidget(pageArea, 1);

	// constant
	m_pageConstant = new QWidget;
	m_pageConstant->setObjectName("pageConstant");
	{
		QVBoxLayout * l = new QVBoxLayout(m_pageConstant);
		l->setContentsMargins(0, 0, 0, 0);
		QGroupBox * g = new QGroupBox(tr("Constant parameters"), m_pageConstant);
		g->setObjectName("groupBox_2");
		QGridLayout * grid = new QGridLayout(g);
		m_lineEditConstant = new Wendle::ValidatingLineEdit(this);
		m_labelConstantValueUnit = unitLabel("labelConstantValueUnit");
		grid->addWidget(label("label", tr("Constant value:")), 0, 0);
		grid->addWidget(named(m_lineEditConstant, "lineEditConstant"), 0, 1);
		grid->addWidget(m_labelConstantValueUnit, 0, 2);
		grid->setColumnStretch(1, 1);
		l->addWidget(g);
		QLabel * note = label("label_11", tr("<p><b>Note</b></p><p>Instead of creating constant climate data definitions, you "
											"can always specify constant climate parameters directly in the climate condition "
											"selection fields.</p>"));
		note->setWordWrap(true);
		note->setTextFormat(Qt::RichText);
		l->addWidget(note);
		l->addStretch(1);
	}

	// sine waves
	m_pageSinus = new QWidget;
	m_pageSinus->setObjectName("pageSinus");
	{
		QVBoxLayout * l = new QVBoxLayout(m_pageSinus);
		l->setContentsMargins(0, 0, 0, 0);
		QGroupBox * g = new QGroupBox(tr("Sine wave parameters"), m_pageSinus);
		g->setObjectName("groupBox");
		QGridLayout * grid = new QGridLayout(g);
		m_lineEditMeanValue = new Wendle::ValidatingLineEdit(this);
		m_labelMeanValueUnit = unitLabel("labelMeanValueUnit");
		m_lineEditAmplitude = new Wendle::ValidatingLineEdit(this);
		m_labelAmplitudeUnit = unitLabel("labelAmplitudeUnit");
		m_lineEditPeriod = new Wendle::ParameterEdit(this);
		m_comboBoxPeriod = new QComboBox(this);
		m_lineEditPhaseShift = new Wendle::ParameterEdit(this);
		m_comboBoxPhaseShift = new QComboBox(this);
		m_labelAmplitude2 = label("labelAmplitude2", tr("Amplitude 2:"));
		m_lineEditAmplitude2 = new Wendle::ValidatingLineEdit(this);
		m_labelAmplitudeUnit2 = unitLabel("labelAmplitudeUnit2");
		m_labelPeriod2 = label("labelPeriod2", tr("Period 2:"));
		m_lineEditPeriod2 = new Wendle::ParameterEdit(this);
		m_comboBoxPeriod2 = new QComboBox(this);
		m_labelPhaseShift2 = label("labelPhaseShift2", tr("Phase shift 2:"));
		m_lineEditPhaseShift2 = new Wendle::ParameterEdit(this);
		m_comboBoxPhaseShift2 = new QComboBox(this);
		// The last widget of each row advances r, so a row's widgets have to be added from left to
		// right.
		int r = 0;
		grid->addWidget(label("label_2", tr("Mean value:")), r, 0);
		grid->addWidget(named(m_lineEditMeanValue, "lineEditMeanValue"), r, 1);
		grid->addWidget(m_labelMeanValueUnit, r++, 2);
		grid->addWidget(label("label_3", tr("Amplitude:")), r, 0);
		grid->addWidget(named(m_lineEditAmplitude, "lineEditAmplitude"), r, 1);
		grid->addWidget(m_labelAmplitudeUnit, r++, 2);
		grid->addWidget(label("label_4", tr("Period:")), r, 0);
		grid->addWidget(named(m_lineEditPeriod, "lineEditPeriod"), r, 1);
		grid->addWidget(named(m_comboBoxPeriod, "comboBoxPeriod"), r++, 2);
		grid->addWidget(label("label_5", tr("Phase shift:")), r, 0);
		grid->addWidget(named(m_lineEditPhaseShift, "lineEditPhaseShift"), r, 1);
		grid->addWidget(named(m_comboBoxPhaseShift, "comboBoxPhaseShift"), r++, 2);
		grid->addWidget(m_labelAmplitude2, r, 0);
		grid->addWidget(named(m_lineEditAmplitude2, "lineEditAmplitude2"), r, 1);
		grid->addWidget(m_labelAmplitudeUnit2, r++, 2);
		grid->addWidget(m_labelPeriod2, r, 0);
		grid->addWidget(named(m_lineEditPeriod2, "lineEditPeriod2"), r, 1);
		grid->addWidget(named(m_comboBoxPeriod2, "comboBoxPeriod2"), r++, 2);
		grid->addWidget(m_labelPhaseShift2, r, 0);
		grid->addWidget(named(m_lineEditPhaseShift2, "lineEditPhaseShift2"), r, 1);
		grid->addWidget(named(m_comboBoxPhaseShift2, "comboBoxPhaseShift2"), r++, 2);
		QHBoxLayout * presets = new QHBoxLayout;
		m_pushButtonPresetDailyCycle = new QPushButton(tr("Preset daily cycle"), this);
		m_pushButtonPresetAnnualCycle = new QPushButton(tr("Preset annual cycle"), this);
		presets->addWidget(named(m_pushButtonPresetDailyCycle, "pushButtonPresetDailyCycle"));
		presets->addWidget(named(m_pushButtonPresetAnnualCycle, "pushButtonPresetAnnualCycle"));
		presets->addStretch(1);
		grid->addLayout(presets, r, 0, 1, 3);
		grid->setColumnStretch(1, 1);
		l->addWidget(g);
		m_widgetClimatePreviewSinus = new VlrClimateDataPreviewWidget(this);
		m_widgetClimatePreviewSinus->setObjectName("widgetClimatePreviewSinus");
		m_widgetClimatePreviewSinus->setMinimumSize(200, 200);
		l->addWidget(m_widgetClimatePreviewSinus, 1);
	}

	m_pageFile = buildFilePage();

	// co-simulation input
	m_pageExtern = new QWidget;
	m_pageExtern->setObjectName("pageExtern");
	{
		QVBoxLayout * l = new QVBoxLayout(m_pageExtern);
		l->setContentsMargins(0, 0, 0, 0);
		QGroupBox * g = new QGroupBox(tr("FMU Import Options"), m_pageExtern);
		g->setObjectName("groupBox_3");
		QGridLayout * grid = new QGridLayout(g);
		m_lineEditFMUVariableName = new QLineEdit(this);
		// Read-only because the text is derived from the condition's name in
		// on_lineEditName_textChanged(); it is shown for information and not stored with the
		// condition.
		m_lineEditFMUVariableName->setReadOnly(true);
		m_lineEditFMUVariableName->setToolTip(tr("This is the unique identifier for this input variable."));
		m_lineEditFMUVarDefault = new Wendle::ValidatingLineEdit(this);
		m_labelFMUVariableUnit = unitLabel("labelFMUVariableUnit");
		grid->addWidget(label("label_8", tr("Variable name/reference:")), 0, 0);
		grid->addWidget(named(m_lineEditFMUVariableName, "lineEditFMUVariableName"), 0, 1, 1, 2);
		grid->addWidget(label("label_6", tr("Default value (when input is not connected):")), 1, 0);
		grid->addWidget(named(m_lineEditFMUVarDefault, "lineEditFMUVarDefault"), 1, 1);
		grid->addWidget(m_labelFMUVariableUnit, 1, 2);
		QLabel * note = label("label_12", tr("Note: The default value is only used, when there is no input connected to "
											"the VALLORN FMU. If the Co-Simulation master provides an input value to the "
											"VALLORN FMU for this variable, it is expected to be given in the unit shown above!"));
		note->setWordWrap(true);
		grid->addWidget(note, 2, 0, 1, 3);
		grid->setColumnStretch(1, 1);
		l->addWidget(g);
		l->addStretch(1);
	}

	// The pages were created without a parent and pass into the ownership of the stack here. They
	// are selected by pointer, so their order in this list does not matter.
	for (QWidget * page : { m_pageConstant, m_pageSinus, m_pageFile, m_pageExtern })
		m_stackedWidget->addWidget(page);
	m_stackedWidget->setCurrentWidget(m_pageFile);

	m_buttonBox = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Help, this);
	m_buttonBox->setObjectName("buttonBox");
	// Ok leads to the overridden accept(), which can refuse to close. Help triggers neither
	// accepted nor rejected; on_buttonBox_clicked() handles it and the dialog stays open.
	connect(m_buttonBox, &QDialogButtonBox::accepted, this, &VlrClimateConditionEditDialog::accept);
	connect(m_buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
	mainLayout->addWidget(m_buttonBox);
}


// Returns the page without a parent, leaving ownership to the caller, which puts it into the
// stack. The inputs are handed over through the member pointers set on the way.
QWidget * VlrClimateConditionEditDialog::buildFilePage() {
	QWidget * page = new QWidget;
	page->setObjectName("pageFile");
	QVBoxLayout * l = new QVBoxLayout(page);
	l->setContentsMargins(0, 0, 0, 0);
	QGroupBox * g = new QGroupBox(tr("External data file options"), page);
	g->setObjectName("groupBox_4");
	QGridLayout * grid = new QGridLayout(g);

	auto label = [g](const QString & name, const QString & text) {
		QLabel * lbl = new QLabel(text, g);
		lbl->setObjectName(name);
		return lbl;
	};
	auto unitLabel = [g](const QString & name) {
		QLabel * lbl = new QLabel("TextLabel", g);
		lbl->setObjectName(name);
		lbl->setMinimumWidth(50);
		return lbl;
	};

	m_filepathClimateDataFile = new Wendle::BrowseFilenameWidget(g);
	m_filepathClimateDataFile->setObjectName("filepathClimateDataFile");
	m_pushButtonImportDataFile = new QPushButton(tr("Import..."), g);
	m_pushButtonImportDataFile->setObjectName("pushButtonImportDataFile");
	m_pushButtonImportDataFile->setToolTip(tr("Copies the selected climate data file to the local climate directory relative "
											  "to the project file and references the file with relative file path."));
	m_pushButtonEditTexteditor = new QPushButton(tr("Edit..."), g);
	m_pushButtonEditTexteditor->setObjectName("pushButtonEditTexteditor");
	QHBoxLayout * fileRow = new QHBoxLayout;
	fileRow->addWidget(m_filepathClimateDataFile, 1);
	fileRow->addWidget(m_pushButtonImportDataFile);
	fileRow->addWidget(m_pushButtonEditTexteditor);
	int r = 0;
	grid->addWidget(label("label_9", tr("Climate data file:")), r, 0);
	grid->addLayout(fileRow, r++, 1, 1, 2);
	m_labelFileNameReference = new QLabel(g);
	m_labelFileNameReference->setObjectName("labelFileNameReference");
	m_labelFileNameReference->setTextInteractionFlags(Qt::TextSelectableByMouse);
	grid->addWidget(label("label_7", tr("Reference:")), r, 0);
	grid->addWidget(m_labelFileNameReference, r++, 1, 1, 2);

	m_radioButtonRelativeFilePath = new QRadioButton(tr("Reference with file path relative to project file"), g);
	m_radioButtonRelativeFilePath->setObjectName("radioButtonRelativeFilePath");
	// The three radio buttons share the group box as parent, and Qt makes such siblings mutually
	// exclusive without a button group. fillFilePage() has to suspend this when none of them
	// applies.
	m_radioButtonRelativeFilePath->setChecked(true);
	m_radioButtonAbsoluteFilePath = new QRadioButton(tr("Reference with absolute file path"), g);
	m_radioButtonAbsoluteFilePath->setObjectName("radioButtonAbsoluteFilePath");
	m_radioButtonRelToUserClimateDB = new QRadioButton(tr("Reference with path to user climate directory"), g);
	m_radioButtonRelToUserClimateDB->setObjectName("radioButtonRelToUserClimateDB");
	grid->addWidget(m_radioButtonRelativeFilePath, r++, 1, 1, 2);
	grid->addWidget(m_radioButtonAbsoluteFilePath, r++, 1, 1, 2);
	grid->addWidget(m_radioButtonRelToUserClimateDB, r++, 1, 1, 2);

	m_checkBoxLinearInterpolation = new QCheckBox(tr("Use linear interpolation"), g);
	m_checkBoxLinearInterpolation->setObjectName("checkBoxLinearInterpolation");
	m_checkBoxConstantExtrapolation = new QCheckBox(tr("Use constant extrapolation for values beyond defined time range"), g);
	m_checkBoxConstantExtrapolation->setObjectName("checkBoxConstantExtrapolation");
	m_checkBoxUseCyclicData = new QCheckBox(tr("Treat climate data as annual cyclic data"), g);
	m_checkBoxUseCyclicData->setObjectName("checkBoxUseCyclicData");
	grid->addWidget(m_checkBoxLinearInterpolation, r++, 0, 1, 3);
	grid->addWidget(m_checkBoxConstantExtrapolation, r++, 0, 1, 3);
	grid->addWidget(m_checkBoxUseCyclicData, r++, 0, 1, 3);

	m_lineEditShiftValue = new Wendle::ValidatingLineEdit(g);
	m_lineEditShiftValue->setObjectName("lineEditShiftValue");
	m_labelShiftValueUnit = unitLabel("labelShiftValueUnit");
	grid->addWidget(label("label_10", tr("Value shift:")), r, 0);
	grid->addWidget(m_lineEditShiftValue, r, 1);
	grid->addWidget(m_labelShiftValueUnit, r++, 2);
	m_checkBoxClipMin = new QCheckBox(tr("Clip at minimum:"), g);
	m_checkBoxClipMin->setObjectName("checkBoxClipMin");
	m_lineEditClipMinValue = new Wendle::ValidatingLineEdit(g);
	m_lineEditClipMinValue->setObjectName("lineEditClipMinValue");
	m_labelClipMinValueUnit = unitLabel("labelClipMinValueUnit");
	grid->addWidget(m_checkBoxClipMin, r, 0);
	grid->addWidget(m_lineEditClipMinValue, r, 1);
	grid->addWidget(m_labelClipMinValueUnit, r++, 2);
	m_checkBoxClipMax = new QCheckBox(tr("Clip at maximum:"), g);
	m_checkBoxClipMax->setObjectName("checkBoxClipMax");
	m_lineEditClipMaxValue = new Wendle::ValidatingLineEdit(g);
	m_lineEditClipMaxValue->setObjectName("lineEditClipMaxValue");
	m_labelClipMaxValueUnit = unitLabel("labelClipMaxValueUnit");
	grid->addWidget(m_checkBoxClipMax, r, 0);
	grid->addWidget(m_lineEditClipMaxValue, r, 1);
	grid->addWidget(m_labelClipMaxValueUnit, r++, 2);
	grid->setColumnStretch(1, 1);
	l->addWidget(g);

	QHBoxLayout * bottom = new QHBoxLayout;
	m_widgetColumnSelection = new QWidget(page);
	m_widgetColumnSelection->setObjectName("widgetColumnSelection");
	QVBoxLayout * cl = new QVBoxLayout(m_widgetColumnSelection);
	cl->setContentsMargins(0, 0, 0, 0);
	QLabel * cap = new QLabel(tr("Select column in data file:"), m_widgetColumnSelection);
	cap->setObjectName("labelColumnSelection");
	cl->addWidget(cap);
	m_listWidgetColumnSelection = new QListWidget(m_widgetColumnSelection);
	m_listWidgetColumnSelection->setObjectName("listWidgetColumnSelection");
	cl->addWidget(m_listWidgetColumnSelection);
	// Stays hidden until previewFilePage() reads a table that offers more than one value column.
	m_widgetColumnSelection->hide();
	bottom->addWidget(m_widgetColumnSelection);
	m_widgetClimatePreview = new VlrClimateDataPreviewWidget(page);
	m_widgetClimatePreview->setObjectName("widgetClimatePreview");
	m_widgetClimatePreview->setMinimumSize(200, 200);
	bottom->addWidget(m_widgetClimatePreview, 1);
	l->addLayout(bottom, 1);
	return page;
}


// Edits cc in place and returns true if the user accepted; on cancel cc is left untouched. ccIndex
// is the condition's position in the project's list and exempts it from the duplicate-name test in
// accept(). With an index that matches no entry, the name is compared with the whole list.
bool VlrClimateConditionEditDialog::edit(ClimateCond & cc, int ccIndex) {
	m_cc = &cc;
	m_ccIndex = ccIndex;
	m_lineEditName->setText(QString::fromStdString(cc.m_name));

	// NUM_C marks a condition whose type is not set yet; it starts with the first type.
	const int type = cc.m_type == ClimateCond::NUM_C ? 0 : cc.m_type;
	m_comboBoxType->blockSignals(true);
	m_comboBoxType->setCurrentIndex(type);
	m_comboBoxType->blockSignals(false);
	// Called directly with the signal blocked, because setCurrentIndex() emits nothing when the
	// index stays the same, as when two conditions of one type are edited in turn. The call sets
	// m_unit, which the loading of values below depends on.
	on_comboBoxType_currentIndexChanged(type);

	// a location climate condition has no kind item: shown disabled, only its name is edited
	const bool zelm = cc.m_kind == ClimateCond::K_ZELM;
	m_comboBoxKind->blockSignals(true);
	if (zelm) {
		// The regular kinds fill the indices 0 to K_ZELM - 1, so a count equal to K_ZELM means the
		// extra item is missing. Once appended, it sits exactly at index K_ZELM. The test avoids a
		// second copy when two location conditions are edited one after the other.
		if (m_comboBoxKind->count() == ClimateCond::K_ZELM)
			VlrKeywordText::addItem(m_comboBoxKind, CAT_KIND, ClimateCond::K_ZELM);
		m_comboBoxKind->setCurrentIndex(ClimateCond::K_ZELM);
		m_comboBoxKind->setEnabled(false);
		m_comboBoxType->setEnabled(false);
	}
	else {
		// Removes the item left by an earlier call for a location condition, so that it cannot be
		// chosen for other conditions.
		if (m_comboBoxKind->count() > ClimateCond::K_ZELM)
			m_comboBoxKind->removeItem(ClimateCond::K_ZELM);
		m_comboBoxKind->setEnabled(true);
		m_comboBoxType->setEnabled(true);
		m_comboBoxKind->setCurrentIndex(cc.m_kind == ClimateCond::NUM_K ? 0 : cc.m_kind);
	}
	m_comboBoxKind->blockSignals(false);

	// a parameter the condition does not give leaves its input empty
	const KOR::Unit typeUnit = unitFromString(unitNameOf(m_unit));
	const KOR::Unit amplitudeUnit = unitFromString(amplitudeUnitNameOf(m_unit));
	m_lineEditConstant->setFromParameterOrClear(cc.m_para[ClimateCond::P_ConstantValue], typeUnit);
	// The co-simulation default and the constant share one parameter. Both inputs are filled from
	// it, but storeKind() reads back only the one that belongs to the chosen kind.
	m_lineEditFMUVarDefault->setFromParameterOrClear(cc.m_para[ClimateCond::P_ConstantValue], typeUnit);
	m_lineEditMeanValue->setFromParameterOrClear(cc.m_para[ClimateCond::P_MeanValue], typeUnit);
	m_lineEditAmplitude->setFromParameterOrClear(cc.m_para[ClimateCond::P_Amplitude1], amplitudeUnit);
	m_lineEditAmplitude2->setFromParameterOrClear(cc.m_para[ClimateCond::P_Amplitude2], amplitudeUnit);
	m_lineEditShiftValue->setFromParameterOrClear(cc.m_para[ClimateCond::P_ShiftValue], amplitudeUnit);
	// An empty parameter name marks a value that the condition does not have. These inputs come
	// with their own unit box and are therefore loaded without the condition's unit.
	auto setPeriodic = [](Wendle::ParameterEdit * e, const KOR::Parameter & p) {
		if (p.m_name.empty())
			e->setText(QString());
		else
			e->setFromParameter(p);
	};
	setPeriodic(m_lineEditPeriod, cc.m_para[ClimateCond::P_OscPeriod1]);
	setPeriodic(m_lineEditPeriod2, cc.m_para[ClimateCond::P_OscPeriod2]);
	setPeriodic(m_lineEditPhaseShift, cc.m_para[ClimateCond::P_PhaseShift1]);
	setPeriodic(m_lineEditPhaseShift2, cc.m_para[ClimateCond::P_PhaseShift2]);

	// Needs m_unit for the shift and clipping defaults, so it must stay behind the type handling
	// above.
	fillFilePage(cc);

	if (zelm)
		m_stackedWidget->hide();
	else {
		m_stackedWidget->show();
		on_comboBoxKind_currentIndexChanged(m_comboBoxKind->currentIndex());
	}
	// Setting the boxes and fields may already have refreshed the chart from half-loaded inputs.
	// This last call draws it from the complete set, or leaves it empty for kinds without a chart.
	onParameterEditingFinished();

	if (exec() != QDialog::Accepted)
		return false;

	// For a location condition only the name is taken over; its type, kind and remaining data stay
	// as they were.
	if (zelm) {
		cc.m_name = m_lineEditName->text().toStdString();
		return true;
	}
	// Starts again from defaults so that nothing of the former kind survives: after a change from
	// sine wave to constant, no amplitude or period remains. Consequently, whatever is not written
	// in the following lines or in storeKind() ends up at its default.
	cc = ClimateCond();
	cc.m_name = m_lineEditName->text().toStdString();
	cc.m_type = static_cast<ClimateCond::condition_t>(m_comboBoxType->currentIndex());
	cc.m_kind = static_cast<ClimateCond::kind_t>(m_comboBoxKind->currentIndex());
	storeKind(cc, m_comboBoxKind->currentIndex());
	return true;
}


// Writes only the parameters of the given kind and expects a condition without leftovers. edit()
// uses it for the final result and onParameterEditingFinished() for the sine chart; the latter
// treats a KOR::Exception as "nothing to draw".
void VlrClimateConditionEditDialog::storeKind(ClimateCond & cc, int kind) const {
	switch (kind) {
		case ClimateCond::K_Constant :
			VlrInputUtils::setParameterFromLineEdit(m_lineEditConstant, CAT_PARA, ClimateCond::P_ConstantValue, cc.m_para,
													unitNameOf(m_unit));
			break;
		// A double sine is a single sine plus a second wave, so the second wave is stored first
		// and the case then runs on into the first wave and the mean value.
		case ClimateCond::K_DoubleSinus :
			VlrInputUtils::setParameterFromLineEdit(m_lineEditAmplitude2, CAT_PARA, ClimateCond::P_Amplitude2, cc.m_para,
													amplitudeUnitNameOf(m_unit));
			cc.m_para[ClimateCond::P_OscPeriod2] = m_lineEditPeriod2->toParameter(VALLORN::KeywordList::Keyword(CAT_PARA, ClimateCond::P_OscPeriod2));
			cc.m_para[ClimateCond::P_PhaseShift2] = m_lineEditPhaseShift2->toParameter(VALLORN::KeywordList::Keyword(CAT_PARA, ClimateCond::P_PhaseShift2));
			// fall through: the first wave
			[[fallthrough]];
		case ClimateCond::K_Sinus :
			VlrInputUtils::setParameterFromLineEdit(m_lineEditAmplitude, CAT_PARA, ClimateCond::P_Amplitude1, cc.m_para,
													amplitudeUnitNameOf(m_unit));
			cc.m_para[ClimateCond::P_OscPeriod1] = m_lineEditPeriod->toParameter(VALLORN::KeywordList::Keyword(CAT_PARA, ClimateCond::P_OscPeriod1));
			cc.m_para[ClimateCond::P_PhaseShift1] = m_lineEditPhaseShift->toParameter(VALLORN::KeywordList::Keyword(CAT_PARA, ClimateCond::P_PhaseShift1));
			VlrInputUtils::setParameterFromLineEdit(m_lineEditMeanValue, CAT_PARA, ClimateCond::P_MeanValue, cc.m_para,
													unitNameOf(m_unit));
			break;
		case ClimateCond::K_TabulatedData :
			// Passes false to store the reference and the flags. The file chart does not come
			// through here but calls storeFilePage() with true.
			storeFilePage(cc, false);
			break;
		case ClimateCond::K_External :
			VlrInputUtils::setParameterFromLineEdit(m_lineEditFMUVarDefault, CAT_PARA, ClimateCond::P_ConstantValue, cc.m_para,
													unitNameOf(m_unit));
			break;
		default :
			break;
	}
}


// Checks the name first, then the inputs of the chosen kind. Each early return skips
// QDialog::accept(), which keeps the dialog open with the entries as typed, so edit() reads the
// inputs only after they have passed.
void VlrClimateConditionEditDialog::accept() {
	if (m_lineEditName->isEnabled()) {
		const QString name = m_lineEditName->text();
		if (name.isEmpty()) {
			QMessageBox::critical(this, tr("Input error"), tr("Please enter an ID name!"));
			m_lineEditName->setFocus();
			return;
		}
		// Without a list of conditions there is nothing to compare with, and the duplicate test is
		// skipped.
		if (const std::vector<ClimateCond> * list = VlrClimateProjectAccess::climateConditions()) {
			const std::string utf8 = name.toUtf8().toStdString();
			for (std::size_t i = 0; i < list->size(); ++i) {
				if (static_cast<int>(i) != m_ccIndex && (*list)[i].m_name == utf8) {
					QMessageBox::critical(this, tr("Input error"),
						tr("The ID name '%1' exists already. Please select a different ID name!").arg(name.trimmed()));
					m_lineEditName->selectAll();
					m_lineEditName->setFocus();
					return;
				}
			}
		}
	}
	// For a location condition edit() has hidden the pages and disabled the kind box. Both tests
	// then fail, and the name is all that is checked.
	if (m_stackedWidget->isVisible() || m_comboBoxKind->isEnabled()) {
		switch (m_comboBoxKind->currentIndex()) {
			case ClimateCond::K_Constant :
				if (!validateLineEdit(this, m_lineEditConstant))
					return;
				break;
			case ClimateCond::K_DoubleSinus :
				if (!validateLineEdit(this, m_lineEditAmplitude2) || !validateNumberLineEdit(this, m_lineEditPeriod2) ||
					!validateNumberLineEdit(this, m_lineEditPhaseShift2))
					return;
				[[fallthrough]];
			case ClimateCond::K_Sinus :
				// The chain stops at the first input that fails, so the user deals with one
				// problem at a time.
				if (!validateLineEdit(this, m_lineEditAmplitude) || !validateNumberLineEdit(this, m_lineEditPeriod) ||
					!validateNumberLineEdit(this, m_lineEditPhaseShift) || !validateLineEdit(this, m_lineEditMeanValue))
					return;
				break;
			case ClimateCond::K_TabulatedData :
				if (!checkFilePage())
					return;
				break;
			case ClimateCond::K_External :
				if (!validateLineEdit(this, m_lineEditFMUVarDefault))
					return;
				break;
			default :
				break;
		}
	}
	QDialog::accept();
}


// Makes the unit of the new type current for labels, storing, charts and the column test. Typed
// numbers are not converted: a 20 stays 20 and is from then on read in the new unit. An index of
// -1, which a combo box reports when nothing is selected, is ignored.
void VlrClimateConditionEditDialog::on_comboBoxType_currentIndexChanged(int index) {
	if (index < 0 || index >= ClimateCond::NUM_C)
		return;
	m_unit = KOR::Unit(VALLORN::KeywordList::Unit(CAT_TYPE, index));
	// the units as the reader writes them ("°C"); the condition is stored in the units themselves
	for (QLabel * l : { m_labelConstantValueUnit, m_labelMeanValueUnit, m_labelClipMaxValueUnit, m_labelClipMinValueUnit,
						m_labelFMUVariableUnit })
		l->setText(Wendle::displayUnit(unitNameOf(m_unit)));
	for (QLabel * l : { m_labelAmplitudeUnit, m_labelAmplitudeUnit2, m_labelShiftValueUnit })
		l->setText(Wendle::displayUnit(amplitudeUnitNameOf(m_unit)));
}


// Shows the page of the kind and redraws the chart where the page has one. edit() also calls it
// directly, because it sets the kind box with signals blocked.
void VlrClimateConditionEditDialog::on_comboBoxKind_currentIndexChanged(int index) {
	switch (index) {
		case ClimateCond::K_Constant :
			m_stackedWidget->setCurrentWidget(m_pageConstant);
			break;
		case ClimateCond::K_Sinus :
		case ClimateCond::K_DoubleSinus : {
			m_stackedWidget->setCurrentWidget(m_pageSinus);
			const bool second = index == ClimateCond::K_DoubleSinus;
			// Naming the element type lets labels, edits and combo boxes stand in one list; each
			// pointer converts to QWidget *.
			for (QWidget * w : std::initializer_list<QWidget *>{ m_labelAmplitude2, m_lineEditAmplitude2, m_labelAmplitudeUnit2,
					m_labelPeriod2, m_lineEditPeriod2, m_comboBoxPeriod2, m_labelPhaseShift2, m_lineEditPhaseShift2,
					m_comboBoxPhaseShift2 })
				w->setVisible(second);
			// The presets fill in the first wave only and are offered just for the single sine.
			m_pushButtonPresetDailyCycle->setVisible(!second);
			m_pushButtonPresetAnnualCycle->setVisible(!second);
			onParameterEditingFinished();
		} break;
		case ClimateCond::K_TabulatedData :
			m_stackedWidget->setCurrentWidget(m_pageFile);
			onParameterEditingFinished();
			break;
		case ClimateCond::K_External :
			m_stackedWidget->setCurrentWidget(m_pageExtern);
			break;
		default :
			break;
	}
}


void VlrClimateConditionEditDialog::on_lineEditName_textChanged(const QString & arg1) {
	// "Outdoor air" becomes "Outdoor_air" and is passed on as "ClimateCond.Outdoor_air", from
	// which convertToIdentifier() forms the displayed variable name.
	const std::string blanksReplaced = KOR::replaceText(arg1.toStdString(), " ", "_", KOR::RM_REPLACE_ALL);
	m_lineEditFMUVariableName->setText(convertToIdentifier("ClimateCond." + QString::fromStdString(blanksReplaced), true));
}


void VlrClimateConditionEditDialog::on_pushButtonPresetDailyCycle_clicked() {
	// Sets a period of one day and a phase shift of 0.7 d, which is 16.8 h. Mean value and
	// amplitude keep what the user entered.
	m_lineEditPeriod->setFromParameter(KOR::Parameter("OscPeriod1", 1, "d"), KOR::Unit("d"));
	m_lineEditPhaseShift->setFromParameter(KOR::Parameter("PhaseShift1", 0.7, "d"), KOR::Unit("d"));
	onParameterEditingFinished();
}


void VlrClimateConditionEditDialog::on_pushButtonPresetAnnualCycle_clicked() {
	// The same for a year: 0.67 a is a shift of roughly 245 days.
	m_lineEditPeriod->setFromParameter(KOR::Parameter("OscPeriod1", 1, "a"), KOR::Unit("a"));
	m_lineEditPhaseShift->setFromParameter(KOR::Parameter("PhaseShift1", 0.67, "a"), KOR::Unit("a"));
	onParameterEditingFinished();
}


// Empties both charts first and then builds a temporary condition from the inputs. An invalid
// input simply ends the method, so the chart stays empty instead of showing an outdated curve, and
// no message interrupts the typing. The edited condition itself is not touched.
void VlrClimateConditionEditDialog::onParameterEditingFinished() {
	ClimateCond cc;
	m_widgetClimatePreviewSinus->setClimateData(cc);
	m_widgetClimatePreview->setClimateData(cc);
	cc.m_name = m_lineEditName->text().toStdString();
	cc.m_type = static_cast<ClimateCond::condition_t>(m_comboBoxType->currentIndex());
	const int kind = m_comboBoxKind->currentIndex();
	cc.m_kind = static_cast<ClimateCond::kind_t>(kind);
	// The invented flag name does no harm, since this condition serves the chart only and is
	// dropped at the end of the method. Both flags are set explicitly here, on or off, unlike in
	// storeFilePage(), where a box at its default writes nothing.
	cc.m_flag[ClimateCond::F_Cyclic].set("CyclicFlagDummyKeyword", m_checkBoxUseCyclicData->isChecked());
	cc.m_flag[ClimateCond::F_UseInterpolation].set(VALLORN::KeywordList::Keyword(CAT_FLAG, ClimateCond::F_UseInterpolation),
												   m_checkBoxLinearInterpolation->isChecked());
	switch (kind) {
		case ClimateCond::K_DoubleSinus :
			if (!m_lineEditAmplitude2->isValid() || !m_lineEditPeriod2->isValid() || !m_lineEditPhaseShift2->isValid())
				return;
			[[fallthrough]];
		case ClimateCond::K_Sinus :
			if (!m_lineEditAmplitude->isValid() || !m_lineEditPeriod->isValid() || !m_lineEditPhaseShift->isValid() ||
				!m_lineEditMeanValue->isValid())
				return;
			try {
				storeKind(cc, kind);
			}
			catch (KOR::Exception &) {
				return;
			}
			m_widgetClimatePreviewSinus->setClimateData(cc);
			break;
		case ClimateCond::K_TabulatedData :
			previewFilePage(cc);
			break;
		default :
			break;
	}
}


// Receives clicks on all buttons of the box but acts only on Help; Ok and Cancel have their own
// connections.
void VlrClimateConditionEditDialog::on_buttonBox_clicked(QAbstractButton * button) {
	if (button == m_buttonBox->button(QDialogButtonBox::Help))
		VlrOpenHelp::openHelpPage(this, VlrSettings::UT_HelpClimate);
}


// *** Data-file page ***

QString VlrClimateConditionEditDialog::fileReference(const QString & fileName, ReferenceMode mode, const QString & projectFile,
													 const QString & userClimateDB)
{
	// An empty file name gives an empty reference, which checkFilePage() later rejects.
	if (fileName.trimmed().isEmpty())
		return QString();
	// An unsaved project has no directory to refer to, so the file name is used as it is, whatever
	// mode is chosen.
	if (projectFile.isEmpty() || mode == RM_Absolute)
		return fileName;
	QString placeholder, base;
	if (mode == RM_Project) {
		placeholder = PROJECT_DIR_PLACEHOLDER;
		base = QFileInfo(projectFile).absolutePath();
	}
	else {
		placeholder = USER_CLIMATE_DB_PLACEHOLDER;
		base = userClimateDB;
	}
	try {
		KOR::Path rel = pathFromQString(fileName).relativePath(pathFromQString(base));
		// With the project file in "/work/house" and the file "/work/house/climate/t.ccd", the
		// result is "${Project Directory}/climate/t.ccd".
		return placeholder + "/" + QString::fromStdString(rel.str());
	}
	catch (KOR::Exception &) {
		// no relative path (other drive, no base): the file itself, never the previous reference
		return fileName;
	}
}


// Also answers RM_Project when no button is checked. updateFileNameReference() rules that state
// out before it asks.
VlrClimateConditionEditDialog::ReferenceMode VlrClimateConditionEditDialog::referenceMode() const {
	if (m_radioButtonAbsoluteFilePath->isChecked())
		return RM_Absolute;
	if (m_radioButtonRelToUserClimateDB->isChecked())
		return RM_UserClimateDB;
	return RM_Project;
}


// Recomputes the label from the file name and the chosen way of referencing. The label is what
// storeFilePage() writes to the condition, so code that changes the file name or the mode has to
// call this afterwards.
void VlrClimateConditionEditDialog::updateFileNameReference() {
	// a reference kept under another placeholder stays as it is until a way is chosen
	if (!m_radioButtonRelativeFilePath->isChecked() && !m_radioButtonAbsoluteFilePath->isChecked() &&
		!m_radioButtonRelToUserClimateDB->isChecked())
		return;
	QString userDB;
	try {
		// Without settings the directory stays empty, and fileReference() copes with a missing
		// base.
		userDB = VlrSettings::instance().m_directories[VlrSettings::DT_UserClimateDB];
	}
	catch (KOR::Exception &) {}
	m_labelFileNameReference->setText(fileReference(m_filepathClimateDataFile->filename(), referenceMode(),
													VlrClimateProjectAccess::projectFile(), userDB));
}


// Splits the stored reference into its two forms: the label shows it with the placeholder, while
// the file input gets the resolved path that can be opened. The placeholder found in it decides
// which radio button is checked.
void VlrClimateConditionEditDialog::fillFilePage(const ClimateCond & cc) {
	const QString reference = QString::fromStdString(cc.m_filename.str());
	m_labelFileNameReference->setText(reference);
	QRadioButton * mode = m_radioButtonAbsoluteFilePath;
	QString fileName = reference;
	if (reference.contains(PROJECT_DIR_PLACEHOLDER) || reference.contains(USER_CLIMATE_DB_PLACEHOLDER)) {
		mode = reference.contains(PROJECT_DIR_PLACEHOLDER) ? m_radioButtonRelativeFilePath : m_radioButtonRelToUserClimateDB;
		try {
			// Resolving can leave parts such as ".." in the path; they are removed so that the
			// input shows a plain path.
			KOR::Path resolved = VlrClimateProjectAccess::replacePathPlaceholders(cc.m_filename);
			resolved.removeRelativeParts();
			fileName = QString::fromStdString(resolved.str());
		}
		catch (KOR::Exception &) {
			// an unresolvable placeholder: shown and kept as it stands
			mode = m_radioButtonAbsoluteFilePath;
		}
	}
	m_filepathClimateDataFile->setFilename(fileName);
	// a reference under another placeholder is kept as it stands: none of the three ways applies
	const bool otherPlaceholder = mode == m_radioButtonAbsoluteFilePath && reference.contains("${");
	// Reached for "${Other}/t.ccd" and also when one of the two known placeholders could not be
	// resolved, because the handler above switched the mode to absolute. With no button checked,
	// updateFileNameReference() leaves the label alone and the reference survives an edit.
	if (otherPlaceholder) {
		for (QRadioButton * b : { m_radioButtonRelativeFilePath, m_radioButtonAbsoluteFilePath, m_radioButtonRelToUserClimateDB }) {
			const QSignalBlocker block(b);
			// Qt refuses to uncheck the checked button of an exclusive group, so exclusivity is
			// lifted for the moment. Blocked signals keep the toggled slots from rewriting the
			// label meanwhile.
			b->setAutoExclusive(false);
			b->setChecked(false);
			b->setAutoExclusive(true);
		}
		m_labelFileNameReference->setText(reference);
	}
	else {
		// A button that is already checked emits no toggled signal, and the label would not be
		// recomputed for the new file. The state is remembered so that this case can make the call
		// itself.
		const bool wasChecked = mode->isChecked();
		mode->setChecked(true);
		if (wasChecked && mode != m_radioButtonAbsoluteFilePath)
			updateFileNameReference();
		// a reference without placeholder is stored as it stands
		if (mode == m_radioButtonAbsoluteFilePath)
			m_labelFileNameReference->setText(reference);
	}

	m_checkBoxConstantExtrapolation->setChecked(cc.isFlagOn(ClimateCond::F_ExtendData));
	const KOR::Flag & interpolation = cc.m_flag[ClimateCond::F_UseInterpolation];
	// A flag without a name is not given in the condition and counts as on, here and for cyclic
	// data. Constant extrapolation above is the opposite: it is checked only if the flag is on.
	m_checkBoxLinearInterpolation->setChecked(interpolation.m_name.empty() || interpolation.isEnabled());
	const KOR::Flag & cyclic = cc.m_flag[ClimateCond::F_Cyclic];
	m_checkBoxUseCyclicData->setChecked(cyclic.m_name.empty() || cyclic.isEnabled());

	m_lineEditShiftValue->setFromParameterOrDefault(cc.m_para[ClimateCond::P_ShiftValue],
		KOR::Parameter("ShiftValue", 0, amplitudeUnitNameOf(m_unit).toStdString()));
	// The presence of the parameter is the switch for clipping; there is no separate flag. The
	// input is enabled explicitly because the toggled slot does not run when the box keeps its
	// state. The default 0 merely fills the field and is not stored while the box is unchecked.
	const bool clipMin = !cc.m_para[ClimateCond::P_MinClippingValue].m_name.empty();
	m_checkBoxClipMin->setChecked(clipMin);
	m_labelClipMinValueUnit->setEnabled(clipMin);
	m_lineEditClipMinValue->setEnabled(clipMin);
	m_lineEditClipMinValue->setFromParameterOrDefault(cc.m_para[ClimateCond::P_MinClippingValue],
		KOR::Parameter("MinClippingValue", 0, unitNameOf(m_unit).toStdString()));
	const bool clipMax = !cc.m_para[ClimateCond::P_MaxClippingValue].m_name.empty();
	m_checkBoxClipMax->setChecked(clipMax);
	m_labelClipMaxValueUnit->setEnabled(clipMax);
	m_lineEditClipMaxValue->setEnabled(clipMax);
	m_lineEditClipMaxValue->setFromParameterOrDefault(cc.m_para[ClimateCond::P_MaxClippingValue],
		KOR::Parameter("MaxClippingValue", 0, unitNameOf(m_unit).toStdString()));
}


// For the final result this stores the flags and the reference from the label. For the chart it
// takes the file input instead, whose placeholders are already resolved, and leaves the flags to
// the caller. Shift and clipping are the same in both cases.
void VlrClimateConditionEditDialog::storeFilePage(ClimateCond & cc, bool forPreview) const {
	if (!forPreview) {
		// a box at its default keeps the flag as the default-constructed condition has it
		if (m_checkBoxConstantExtrapolation->isChecked())
			cc.m_flag[ClimateCond::F_ExtendData].set(VALLORN::KeywordList::Keyword(CAT_FLAG, ClimateCond::F_ExtendData), true);
		setFlagDefaultOn(m_checkBoxLinearInterpolation, cc, ClimateCond::F_UseInterpolation);
		setFlagDefaultOn(m_checkBoxUseCyclicData, cc, ClimateCond::F_Cyclic);
		cc.m_filename = pathFromQString(m_labelFileNameReference->text());
	}
	else
		cc.m_filename = pathFromQString(m_filepathClimateDataFile->filename());
	VlrInputUtils::setParameterFromLineEdit(m_lineEditShiftValue, CAT_PARA, ClimateCond::P_ShiftValue, cc.m_para,
											amplitudeUnitNameOf(m_unit));
	// An unchecked box leaves the parameter out altogether, which is how fillFilePage() later
	// knows that clipping is off.
	if (m_checkBoxClipMin->isChecked())
		VlrInputUtils::setParameterFromLineEdit(m_lineEditClipMinValue, CAT_PARA, ClimateCond::P_MinClippingValue, cc.m_para,
												unitNameOf(m_unit));
	if (m_checkBoxClipMax->isChecked())
		VlrInputUtils::setParameterFromLineEdit(m_lineEditClipMaxValue, CAT_PARA, ClimateCond::P_MaxClippingValue, cc.m_para,
												unitNameOf(m_unit));
}


// Tests the reference label, not the file input, since the label is what gets stored.
bool VlrClimateConditionEditDialog::checkFilePage() {
	if (m_labelFileNameReference->text().trimmed().isEmpty()) {
		QMessageBox::critical(this, QString(), tr("Missing file path to climate data file."));
		return false;
	}
	if (!validateLineEdit(this, m_lineEditShiftValue))
		return false;
	// clipping values: numbers, and the minimum not above the maximum
	if (m_checkBoxClipMin->isChecked() && !validateNumberLineEdit(this, m_lineEditClipMinValue))
		return false;
	if (m_checkBoxClipMax->isChecked() && !validateNumberLineEdit(this, m_lineEditClipMaxValue))
		return false;
	// Both values are in the condition's unit and can be compared directly. Equal limits pass; a
	// minimum of 6 with a maximum of 5 is refused.
	if (m_checkBoxClipMin->isChecked() && m_checkBoxClipMax->isChecked() &&
		m_lineEditClipMinValue->value() > m_lineEditClipMaxValue->value())
	{
		QMessageBox::critical(this, QString(), tr("The minimum clipping value must not be above the maximum clipping value."));
		m_lineEditClipMinValue->selectAll();
		m_lineEditClipMinValue->setFocus();
		return false;
	}
	return true;
}


// Completes the condition prepared by onParameterEditingFinished() and draws it. For a table with
// several value columns it also rebuilds the column list. Early returns leave the chart empty, as
// the caller has already cleared it.
void VlrClimateConditionEditDialog::previewFilePage(ClimateCond & cc) {
	if (!m_lineEditShiftValue->isValid() || !m_lineEditClipMinValue->isValid() || !m_lineEditClipMaxValue->isValid())
		return;
	try {
		storeFilePage(cc, true);
	}
	catch (KOR::Exception &) {
		return;
	}
	m_widgetColumnSelection->hide();
	unsigned int column = 1;
	// The column suffix has to go before the extension is examined: "data.tsv?3" would otherwise
	// not end in "tsv".
	const QString path = splitColumn(m_filepathClimateDataFile->filename(), column);
	const std::string ext = KOR::toLowerCopy(pathFromQString(path).extension());
	if (ext == "tsv" || ext == "csv") {
		KOR::CSVReader reader;
		try {
			reader.m_separator = '\t';
			reader.read(VlrClimateProjectAccess::replacePathPlaceholders(pathFromQString(path)), true, true);
		}
		catch (KOR::Exception &) {
			m_widgetClimatePreview->showMessage(tr("Error reading data file."));
			return;
		}
		// Column 0 is not offered for selection, so with two columns just one is left and there is
		// nothing to choose.
		if (reader.m_nColumns == 2) {
			m_widgetClimatePreview->setClimateData(cc);
			return;
		}
		m_widgetColumnSelection->show();
		// clear() and setCurrentRow() would otherwise emit currentItemChanged; its slot changes
		// the file name and calls for the preview again, which would lead back into this method.
		m_listWidgetColumnSelection->blockSignals(true);
		m_listWidgetColumnSelection->clear();
		for (unsigned int i = 1; i < reader.m_nColumns; ++i) {
			// A file may give fewer units than captions; a missing unit is treated as empty text.
			const std::string unitText = i < reader.m_units.size() ? reader.m_units[i] : std::string();
			QListWidgetItem * item = new QListWidgetItem(QString("%1 [%2]").arg(QString::fromStdString(reader.m_captions[i]))
														 .arg(QString::fromStdString(unitText)), m_listWidgetColumnSelection);
			item->setData(Qt::UserRole + 1, QString::fromStdString(unitText));
			KOR::Unit u = unitFromString(QString::fromStdString(unitText));
			if (u.id() == 0) {
				// The user role carries what the selection slot needs: the column number, -2 for
				// an unknown unit, or -1 for a unit that cannot be converted to the condition's
				// unit.
				item->setData(Qt::UserRole, -2);
				item->setForeground(QBrush(Qt::gray));
			}
			else if (u.baseUnitIndex() != m_unit.baseUnitIndex()) {
				item->setData(Qt::UserRole, -1);
				// Not selectable but still enabled, so the item can become the current one and the
				// slot can explain why the column does not fit.
				item->setFlags(Qt::ItemIsEnabled);
				item->setForeground(QBrush(Qt::gray));
			}
			else
				item->setData(Qt::UserRole, int(i));
		}
		// Item 0 stands for column 1, hence the offset. With five columns, "?3" gives min(3, 5) -
		// 1 = 2, the item of column 3. For "?7" the test below fails and no item is marked.
		const int row = int(std::min(column, reader.m_nColumns)) - 1;
		if (row < m_listWidgetColumnSelection->count() && column < reader.m_nColumns)
			m_listWidgetColumnSelection->setCurrentRow(row);
		m_listWidgetColumnSelection->blockSignals(false);
	}
	m_widgetClimatePreview->setClimateData(cc);
}


// Switching between the ways fires the slot of the button that goes off as well as of the one that
// goes on. Both read the button states afresh, so the argument is not needed and the last call
// leaves the right label.
void VlrClimateConditionEditDialog::on_radioButtonRelativeFilePath_toggled(bool) {
	updateFileNameReference();
}


void VlrClimateConditionEditDialog::on_radioButtonRelToUserClimateDB_toggled(bool) {
	updateFileNameReference();
}


void VlrClimateConditionEditDialog::on_radioButtonAbsoluteFilePath_toggled(bool) {
	updateFileNameReference();
}


void VlrClimateConditionEditDialog::on_filepathClimateDataFile_editingFinished() {
	// a newly chosen file of a reference kept under another placeholder: relative to the project by default
	if (!m_radioButtonRelativeFilePath->isChecked() && !m_radioButtonAbsoluteFilePath->isChecked() &&
		!m_radioButtonRelToUserClimateDB->isChecked())
	{
		if (m_filepathClimateDataFile->filename() == m_labelFileNameReference->text()) {
			// the kept reference itself: nothing chosen
			onParameterEditingFinished();
			return;
		}
		// Blocked because the update below is made in any case; the toggled slot would only do the
		// same work an extra time.
		const QSignalBlocker block(m_radioButtonRelativeFilePath);
		m_radioButtonRelativeFilePath->setChecked(true);
	}
	updateFileNameReference();
	onParameterEditingFinished();
}


void VlrClimateConditionEditDialog::on_checkBoxUseCyclicData_toggled(bool) {
	updateFileNameReference();
	onParameterEditingFinished();
}


void VlrClimateConditionEditDialog::on_checkBoxLinearInterpolation_toggled(bool) {
	onParameterEditingFinished();
}


// The number stays in the disabled field and returns when the box is checked again;
// storeFilePage() reads it only while the box is on.
void VlrClimateConditionEditDialog::on_checkBoxClipMin_toggled(bool checked) {
	m_lineEditClipMinValue->setEnabled(checked);
	m_labelClipMinValueUnit->setEnabled(checked);
	onParameterEditingFinished();
}


void VlrClimateConditionEditDialog::on_checkBoxClipMax_toggled(bool checked) {
	m_lineEditClipMaxValue->setEnabled(checked);
	m_labelClipMaxValueUnit->setEnabled(checked);
	onParameterEditingFinished();
}


void VlrClimateConditionEditDialog::on_listWidgetColumnSelection_currentItemChanged(QListWidgetItem * current,
																					QListWidgetItem * /*previous*/)
{
	// The list reports a null item when no item is current any more.
	if (current == nullptr)
		return;
	const int id = current->data(Qt::UserRole).toInt();
	const QString unitText = current->data(Qt::UserRole + 1).toString();
	const QString expected = QString::fromStdString(m_unit.name());
	// Negative numbers mark columns that cannot be used. Only a message is shown, and the file
	// name keeps the column chosen before.
	if (id == -1) {
		m_widgetClimatePreview->showMessage(tr("The data of this column has an incompatible unit. Expected a unit that can "
											   "be converted to '%1', but column has unit '%2'.").arg(expected).arg(unitText));
		return;
	}
	if (id == -2) {
		m_widgetClimatePreview->showMessage(tr("The data of this column has an unknown/undefined unit '%2'.Expected a unit "
											   "that can be converted to '%1'.").arg(expected).arg(unitText));
		return;
	}
	unsigned int column = 1;
	// The old suffix is cut off before the new one is added: "data.tsv?2" with column 4 becomes
	// "data.tsv?4", not "data.tsv?2?4".
	const QString path = splitColumn(m_filepathClimateDataFile->filename(), column);
	m_filepathClimateDataFile->setFilename(QString("%1?%2").arg(path).arg(id));
	updateFileNameReference();
	// The refresh clears and refills the column list, which deletes the item that current points
	// to. Its data was copied at the top, and current must not be used after this call.
	onParameterEditingFinished();
}


void VlrClimateConditionEditDialog::on_pushButtonEditTexteditor_clicked() {
	unsigned int column = 1;
	// The suffix belongs to the reference, not to the name on disk, so the existence test and the
	// editor need the bare path.
	const QString path = splitColumn(m_filepathClimateDataFile->filename(), column);
	if (!path.isEmpty() && pathFromQString(path).exists())
		VlrSettings::instance().openFileInTextEditor(this, path);
	else
		QMessageBox::critical(this, tr("Invalid filename"), tr("Cannot edit file, file does not exist, yet."));
}


// Copies a chosen file into the "climate" directory next to the project file and refers to the
// copy. An unsaved project has no such place, hence the first check.
void VlrClimateConditionEditDialog::on_pushButtonImportDataFile_clicked() {
	const QString projectFile = VlrClimateProjectAccess::projectFile();
	if (projectFile.isEmpty()) {
		QMessageBox::critical(this, QString(), tr("Please save the project first!"));
		return;
	}
	bool nonNative = true;
	try {
		nonNative = VlrSettings::instance().m_dontUseNativeDialogs;
	}
	catch (KOR::Exception &) {}
	const QString chosen = QFileDialog::getOpenFileName(this, tr("Select filename"), QString(),
		tr("Climate data files (*.ccd *.tsv *.csv *.v6o *.v6b);;All files (*.*)"), nullptr,
		nonNative ? QFileDialog::DontUseNativeDialog : QFileDialog::Options());
	if (chosen.isEmpty())
		return;

	const QString targetDir = QFileInfo(projectFile).absolutePath() + "/climate";
	// mkdir() creates a single level, which is enough because the parent is the directory of the
	// project file.
	if (!QFileInfo(targetDir).isDir() && !QDir().mkdir(targetDir)) {
		QMessageBox::critical(this, QString(), tr("Cannot create directory '%1'.").arg(targetDir));
		return;
	}
	const QFileInfo source(chosen);
	const QString target = targetDir + "/" + source.fileName();
	// Shared by both successful ends. It switches to a project-relative reference even if another
	// way was chosen. The label is updated explicitly because a button that is already checked
	// emits no signal.
	auto useImported = [this](const QString & file) {
		m_filepathClimateDataFile->setFilename(file);
		m_radioButtonRelativeFilePath->setChecked(true);
		updateFileNameReference();
		onParameterEditingFinished();
	};
	// The chosen file is already the one in the target directory. It is used as it is, without an
	// overwrite question and without being copied onto itself.
	if (source.absoluteFilePath() == QFileInfo(target).absoluteFilePath()) {
		useImported(target);
		return;
	}
	if (QFileInfo::exists(target)) {
		// Anything but Yes, including closing the box, cancels the import and leaves the inputs
		// unchanged.
		if (QMessageBox::question(this, QString(), tr("File '%1' exists already in directory '%2', overwrite?")
								  .arg(source.fileName()).arg(targetDir), QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
			return;
	}
	// the copy replaces an existing file only once it is complete: a failure keeps the old one
	if (!pathFromQString(source.absoluteFilePath()).copy(pathFromQString(target))) {
		QMessageBox::critical(this, QString(), tr("Cannot copy climate data file '%1' to target directory '%2'.")
							  .arg(source.absoluteFilePath()).arg(targetDir));
		return;
	}
	useImported(target);
}

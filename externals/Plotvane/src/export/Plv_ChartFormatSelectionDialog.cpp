/*
 * Shows one check box per group of chart settings below an "All settings" box, and gives the
 * checked groups back as a set. A group's enum value is its index in m_groups and its row in
 * GROUP_BOXES, so the three must keep the same order. A change of the top box is passed down to
 * the groups, while unchecking a group is passed up to the top box with signals blocked, so that
 * the other groups stay as they are.
 */
#include "Plv_ChartFormatSelectionDialog.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFrame>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace PLV {

namespace {

// Must equal the context in the QT_TRANSLATE_NOOP entries below, otherwise their translations are
// not found and the source text is shown.
const char * const CONTEXT = "PLV::ChartFormatSelectionDialog";

/*! Object names and texts of the group boxes, in the order of the groups. */
const char * const GROUP_BOXES[][2] = {
	{"checkBoxGeneralOptions", QT_TRANSLATE_NOOP("PLV::ChartFormatSelectionDialog", "General chart settings")},
	{"checkBoxLegendOptions", QT_TRANSLATE_NOOP("PLV::ChartFormatSelectionDialog", "Legend settings")},
	{"checkBoxAxisX", QT_TRANSLATE_NOOP("PLV::ChartFormatSelectionDialog", "x-Axis")},
	{"checkBoxAxisYLeft", QT_TRANSLATE_NOOP("PLV::ChartFormatSelectionDialog", "Left y-Axis")},
	{"checkBoxAxisYRight", QT_TRANSLATE_NOOP("PLV::ChartFormatSelectionDialog", "Right y-Axis")},
	{"checkBoxLineFormats", QT_TRANSLATE_NOOP("PLV::ChartFormatSelectionDialog", "Line styles and formatting")},
	{"checkBoxColorMap", QT_TRANSLATE_NOOP("PLV::ChartFormatSelectionDialog", "Color map and color legend settings")},
};

QString trForm(const char * text) { return QCoreApplication::translate(CONTEXT, text); }

} // namespace


ChartFormatSelectionDialog::ChartFormatSelectionDialog(QWidget * parent) : QDialog(parent) {
	if (objectName().isEmpty())
		setObjectName("PLV__ChartFormatSelectionDialog");
	resize(697, 300);
	setWindowTitle(trForm("Select settings to apply to current chart"));
	auto * layout = new QVBoxLayout(this);
	layout->setObjectName("verticalLayout");
	m_all = new QCheckBox(trForm("All settings"), this);
	m_all->setObjectName("checkBoxAll");
	layout->addWidget(m_all);
	auto * line = new QFrame(this);
	line->setObjectName("line");
	line->setFrameShape(QFrame::HLine);
	line->setFrameShadow(QFrame::Sunken);
	layout->addWidget(line);
	for (int i = 0; i < NUM_SettingsToTransfer; ++i) {
		m_groups[i] = new QCheckBox(trForm(GROUP_BOXES[i][1]), this);
		m_groups[i]->setObjectName(GROUP_BOXES[i][0]);
		layout->addWidget(m_groups[i]);
	}
	layout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
	auto * buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, Qt::Horizontal, this);
	buttons->setObjectName("buttonBox");
	layout->addWidget(buttons);
	connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
	connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
	// Finds children by object name, so it has to follow the setObjectName calls. It ties
	// checkBoxAll to on_checkBoxAll_toggled, which the next step relies on.
	QMetaObject::connectSlotsByName(this);

	// The box was unchecked until here, so this emits toggled and the slot checks the groups as
	// well.
	m_all->setChecked(true);
	for (QCheckBox * box : m_groups)
		connect(box, &QCheckBox::toggled, this, &ChartFormatSelectionDialog::onCheckboxToggled);
}


ChartFormatSelectionDialog::~ChartFormatSelectionDialog() = default;


// Blocked signals keep the box that gets unchecked from reaching onCheckboxToggled, which would
// clear "All settings" although the user changed nothing.
void ChartFormatSelectionDialog::setLineFormatOptionEnabled(bool enabled) {
	QCheckBox * lines = m_groups[LineFormatSettings];
	QCheckBox * colors = m_groups[ColorMapSettings];
	lines->blockSignals(true);
	colors->blockSignals(true);
	lines->setEnabled(enabled);
	lines->setChecked(enabled);
	colors->setEnabled(!enabled);
	colors->setChecked(!enabled);
	lines->blockSignals(false);
	colors->blockSignals(false);
}


QSet<ChartFormatSelectionDialog::SettingsToTransfer> ChartFormatSelectionDialog::selectedOptions() const {
	QSet<SettingsToTransfer> options;
	for (int i = 0; i < NUM_SettingsToTransfer; ++i)
		if (m_groups[i]->isChecked())
			options.insert(static_cast<SettingsToTransfer>(i));
	return options;
}


// Passes the new state to the groups. The first loop includes its upper bound, so it covers the
// values 0 to 4.
void ChartFormatSelectionDialog::on_checkBoxAll_toggled(bool checked) {
	for (int i = GeneralSettings; i <= RightYAxisSettings; ++i)
		m_groups[i]->setChecked(checked);
	// These two can be disabled by setLineFormatOptionEnabled. A disabled one stays unchecked, so
	// selectedOptions needs no test of its own for it.
	for (int i : {LineFormatSettings, ColorMapSettings})
		m_groups[i]->setChecked(checked && m_groups[i]->isEnabled());
}


// Works in one direction: an unchecked group clears "All settings", but checking the last missing
// group does not set it again.
void ChartFormatSelectionDialog::onCheckboxToggled(bool checked) {
	if (checked)
		return;
	m_all->blockSignals(true);
	m_all->setChecked(false);
	m_all->blockSignals(false);
}

} // namespace PLV

/*
 * Runs a modal form that edits one initial condition and writes it back only after the input has
 * passed its checks. The constructor builds the widgets, fills the type list and then connects the
 * slots by name. edit() copies the condition into the widgets and blocks in exec(); accept() keeps
 * the dialog open until name, value and reference are valid. The type slot sets the unit name and
 * enables or disables the reference field, and both edit() and accept() rely on that state.
 */
#include "VlrInitialConditionEditDialog.h"

#include <Wendle_DisplayUnit.h>

#include <limits>

#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QVBoxLayout>

#include <KOR_Exception.h>
#include <KOR_Unit.h>

#include <VALLORN_InitialCond.h>
#include <VALLORN_KeywordList.h>
#include <VALLORN_Project.h>

#include <Wendle_ValidatingLineEdit.h>

#include "VlrParameterFromString.h"
#include "VlrProjectHandler.h"
#include "VlrKeywordText.h"

using VALLORN::InitialCond;

namespace {
const char * const CATEGORY = "InitialCond::condition_t";
}


VlrInitialConditionEditDialog::VlrInitialConditionEditDialog(QWidget * parent) :
	VlrBasicEditDialog(parent)
{
	setupForm();
	m_comboBoxType->blockSignals(true);
	// The items go in by enum order because edit() casts the combo index straight to condition_t,
	// so position i has to stand for type i.
	for (int i = 0; i < InitialCond::NUM_C; ++i)
		VlrKeywordText::addItem(m_comboBoxType, CATEGORY, i);
	m_comboBoxType->blockSignals(false);
	// The lower bound is -max() since min() of a double is the smallest positive normal number,
	// which would shut out zero and negative values.
	const double big = std::numeric_limits<double>::max();
	m_lineEditValue->setup(-big, big, tr("A valid numeric value is required."), false, false);
	// Slots are matched through the object names of existing children, so this has to follow
	// setupForm().
	QMetaObject::connectSlotsByName(this);
}


void VlrInitialConditionEditDialog::setupForm() {
	setObjectName("VlrInitialConditionEditDialog");
	setWindowTitle(tr("Initial condition"));
	resize(520, 300);
	QVBoxLayout * layout = new QVBoxLayout(this);
	QGroupBox * spec = new QGroupBox(tr("Specification"), this);
	spec->setObjectName("groupBoxSpecification");
	QGridLayout * s = new QGridLayout(spec);
	QLabel * labelName = new QLabel(tr("Name:"), spec);
	labelName->setObjectName("labelName");
	m_lineEditName = new QLineEdit(spec);
	m_lineEditName->setObjectName("lineEditName");
	QLabel * labelType = new QLabel(tr("Type:"), spec);
	labelType->setObjectName("labelType");
	m_comboBoxType = new QComboBox(spec);
	// The object name is part of the slot name on_comboBoxType_currentIndexChanged; renaming only
	// one of them breaks the connection.
	m_comboBoxType->setObjectName("comboBoxType");
	s->addWidget(labelName, 0, 0);
	s->addWidget(m_lineEditName, 0, 1);
	s->addWidget(labelType, 1, 0);
	s->addWidget(m_comboBoxType, 1, 1);
	s->setColumnStretch(1, 1);
	layout->addWidget(spec);

	QGroupBox * value = new QGroupBox(tr("Initial value"), this);
	value->setObjectName("groupBox");
	QGridLayout * v = new QGridLayout(value);
	m_lineEditValue = new Wendle::ValidatingLineEdit(value);
	m_lineEditValue->setObjectName("lineEditValue");
	m_labelUnit = new QLabel(value);
	m_labelUnit->setObjectName("labelUnit");
	m_labelUnit->setMinimumWidth(50);
	m_labelReference = new QLabel(tr("Molality of solution:"), value);
	m_labelReference->setObjectName("labelReference");
	m_lineEditReference = new QLineEdit(value);
	m_lineEditReference->setObjectName("lineEditReference");
	m_labelSolutionUnit = new QLabel("mol/kg", value);
	m_labelSolutionUnit->setObjectName("labelSolutionUnit");
	v->addWidget(m_lineEditValue, 0, 1);
	v->addWidget(m_labelUnit, 0, 2);
	v->addWidget(m_labelReference, 1, 0);
	v->addWidget(m_lineEditReference, 1, 1);
	v->addWidget(m_labelSolutionUnit, 1, 2);
	v->setColumnStretch(1, 1);
	layout->addWidget(value);

	QLabel * note = new QLabel(tr("<b>Note</b><br>Global initial conditions that apply to the whole construction can be "
								  "specified in the model options of the simulation page."), this);
	note->setObjectName("label");
	note->setWordWrap(true);
	layout->addWidget(note);
	layout->addStretch(1);
	m_buttonBox = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
	m_buttonBox->setObjectName("buttonBox");
	// OK goes to the overridden accept(), so the checks run before the dialog can close.
	connect(m_buttonBox, &QDialogButtonBox::accepted, this, &VlrInitialConditionEditDialog::accept);
	connect(m_buttonBox, &QDialogButtonBox::rejected, this, &VlrInitialConditionEditDialog::reject);
	layout->addWidget(m_buttonBox);
	setTabOrder(m_lineEditName, m_comboBoxType);
	setTabOrder(m_comboBoxType, m_lineEditValue);
	setTabOrder(m_lineEditValue, m_lineEditReference);
}


// The user's locale is tried first and wins where both could read the text: under a German locale
// "1.234" gives 1234, while "0,5" gives 0.5. False means neither locale could read it, and value
// is then 0.
bool VlrInitialConditionEditDialog::readNumber(const QString & text, double & value) {
	bool ok = false;
	value = QLocale().toDouble(text, &ok);
	if (!ok)
		value = QLocale::c().toDouble(text, &ok);
	return ok;
}


bool VlrInitialConditionEditDialog::edit(InitialCond & condition, int index) {
	m_condition = &condition;
	m_index = index;
	m_lineEditName->setText(QString::fromStdString(condition.m_name));
	// A type outside the enum range falls back to the first entry, so the combo always gets a
	// valid index.
	const int type = condition.m_type >= InitialCond::NUM_C ? 0 : int(condition.m_type);
	m_comboBoxType->blockSignals(true);
	m_comboBoxType->setCurrentIndex(type);
	m_comboBoxType->blockSignals(false);
	// setCurrentIndex() emits nothing when the index stays the same, so the slot is called by
	// hand, exactly once, with the signal blocked above. It has to run before the next line, which
	// needs the m_unitName it sets.
	on_comboBoxType_currentIndexChanged(type);
	const KOR::Unit shown(m_unitName.toStdString());
	if (condition.m_value.m_name.empty())
		m_lineEditValue->setText(QString());
	else
		m_lineEditValue->setFromParameter(condition.m_value, shown);
	bool ok = false;
	// The reference holds either a number in C notation or a species name. A number is shown in
	// the user's locale, "0.5" as "0,5" in German; other text is shown unchanged.
	const double number = QLocale::c().toDouble(QString::fromStdString(condition.m_reference), &ok);
	m_lineEditReference->setText(ok ? QLocale().toString(number, 'g', 6) : QString::fromStdString(condition.m_reference));
	m_lineEditName->setFocus();
	if (exec() != QDialog::Accepted)
		return false;
	// Cancel has returned by now, leaving the condition untouched. The reset clears the old
	// reference too, so a type without one doesn't keep it.
	condition = InitialCond();
	condition.m_name = m_lineEditName->text().toStdString();
	condition.m_type = InitialCond::condition_t(m_comboBoxType->currentIndex());
	// m_unitName follows the type chosen last, so the number is stored in the unit the label
	// showed.
	condition.m_value = KOR::Parameter("Value", m_lineEditValue->value(), KOR::Unit(m_unitName.toStdString()));
	if (m_lineEditReference->isEnabled()) {
		const QString text = m_lineEditReference->text().trimmed();
		double v = 0;
		condition.m_reference = readNumber(text, v) ? shortestRoundTripText(v) : text.toStdString();
	}
	return true;
}


// The enabled state of the reference field set here doubles as the flag for whether the type has a
// reference.
void VlrInitialConditionEditDialog::on_comboBoxType_currentIndexChanged(int index) {
	// the unit of the value by its name; the label shows it as a user reads it (°C)
	m_unitName = QString::fromLatin1(VALLORN::KeywordList::Unit(CATEGORY, index));
	m_labelUnit->setText(Wendle::displayUnit(m_unitName));
	if (index == InitialCond::C_SolutionMass || index == InitialCond::C_SolutionContent) {
		m_labelReference->setText(tr("Molality of solution:"));
		m_labelReference->setEnabled(true);
		m_lineEditReference->setEnabled(true);
		m_lineEditReference->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
		// The salt mass branch hides this label, so it has to be shown again here.
		m_labelSolutionUnit->setVisible(true);
		m_labelSolutionUnit->setEnabled(true);
	}
	else if (index == InitialCond::C_SaltMass) {
		m_labelReference->setText(tr("Salt:"));
		m_labelReference->setEnabled(true);
		m_lineEditReference->setEnabled(true);
		m_lineEditReference->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
		m_labelSolutionUnit->setVisible(false);
	}
	else {
		// The text is kept, so it is still there when the user goes back to a salt type.
		m_labelReference->setEnabled(false);
		m_lineEditReference->setEnabled(false);
		m_labelSolutionUnit->setEnabled(false);
	}
}


// Each failed check returns without reaching QDialog::accept(), which keeps exec() in edit()
// running.
void VlrInitialConditionEditDialog::accept() {
	const QString name = m_lineEditName->text();
	if (name.isEmpty()) {
		QMessageBox::critical(this, tr("Input error"), tr("Please enter an ID name!"));
		return;
	}
	const std::vector<InitialCond> & list = VlrProjectHandler::instance().project().conditions.initialConditions;
	for (unsigned int i = 0; i < list.size(); ++i)
		if (int(i) != m_index && list[i].m_name == name.toStdString()) {
			QMessageBox::critical(this, tr("Input error"),
								  tr("The ID name '%1' exists already. Please select a different ID name!").arg(name.trimmed()));
			return;
		}
	if (!validateLineEdit(this, m_lineEditValue))
		return;
	if (m_lineEditReference->isEnabled()) {
		const int type = m_comboBoxType->currentIndex();
		QString message;
		if (type == InitialCond::C_SaltMass) {
			if (m_lineEditReference->text().trimmed().isEmpty())
				message = tr("Expected crystalline salt species name.");
		}
		else {
			double v = 0;
			// Empty text fails to parse and is refused like -0.1, while 0 passes.
			if (!readNumber(m_lineEditReference->text().trimmed(), v) || v < 0)
				message = tr("Invalid format or value for solution concentration, expected 0 or positive number.");
		}
		if (!message.isEmpty()) {
			QMessageBox::critical(this, tr("Input error"), message);
			m_lineEditReference->selectAll();
			m_lineEditReference->setFocus();
			return;
		}
	}
	QDialog::accept();
}

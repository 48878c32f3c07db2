/*
 * Offers rows of label, editable combo box and button, in which the user picks a climate condition
 * of the project, the location's climate or a generated condition, or types a constant such as "20
 * C". Rows are added first; then the set methods fill them, the check methods judge the input and
 * the name methods read it back as a reference. Additional climate types of field conditions have
 * a map of their own, but are converted to a climate type and share the code for filling, reading
 * and checking. Item data tells the kinds of entry apart, and the button edits or creates project
 * conditions through undo commands.
 */
#include "VlrCCSelectorWidget.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

#include <KOR_Exception.h>
#include <KOR_Parameter.h>
#include <KOR_Unit.h>

#include <VALLORN_ClimateCond.h>
#include <VALLORN_FieldCond.h>
#include <VALLORN_GeneratedClimateCondName.h>
#include <VALLORN_InterfaceModelKey.h>
#include <VALLORN_KeywordList.h>
#include <VALLORN_Project.h>

#include "VlrClimateConditionEditDialog.h"
#include "VlrParameterFromString.h"
#include "VlrProjectHandler.h"
#include "VlrUndoAddListItem.h"
#include "VlrUndoModifyClimateCond.h"
#include "VlrUniqueName.h"

namespace {

const char * const CAT_CC = "ClimateCond::condition_t";
const char * const CAT_ACC = "FieldCond::additionalClimate_t";

/*! Item data of the location entry and of generated entries. */
const int DATA_LOCATION = -1;
// Both values are negative because an entry without item data yields 0 from toInt(). So 0 means a
// project condition, the placeholder or free text, and a value below 0 means one of the special
// entries.
const int DATA_GENERATED = -2;

/*! The one placeholder text of all selectors, assigned by every constructor. */
QString g_placeholder;

QString typeDescription(const char * category, int type) {
	return QCoreApplication::translate("KeywordList", VALLORN::KeywordList::Description(category, type));
}

// fillRow() puts this text into the list and readRow() compares against it, so both must get it
// from here.
QString locationEntryText(int climateType) {
	return VlrCCSelectorWidget::tr("[Current location]::%1").arg(typeDescription(CAT_CC, climateType));
}

// Returns a reference to the project's own list, not a copy, so callers see the current state and
// must not rely on elements after the project has changed.
const std::vector<VALLORN::ClimateCond> & projectClimateConds() {
	return VlrProjectHandler::instance().project().conditions.climateConditions;
}

/*! The names of the climate conditions of this type that the project's standard interfaces
	generate, in interface order (two interfaces with the same model give the same name twice).
*/
std::vector<std::string> generatedNames(int climateType) {
	std::vector<std::string> names;
	for (const VALLORN::Interface & iface : VlrProjectHandler::instance().project().conditions.interfaces) {
		// An empty name means that this interface generates no condition of the requested type.
		const std::string name = VALLORN::generatedClimateCondName(climateType, VALLORN::InterfaceModelKey(iface), iface);
		if (!name.empty())
			names.push_back(name);
	}
	return names;
}

// Additional climate rows are keyed by a different enumeration. The project's conditions, units
// and generated names are looked up by climate type, hence this conversion.
int climateTypeOfAdditional(int accType) {
	return VALLORN::FieldCond::additionalClimateQuantity(static_cast<VALLORN::FieldCond::additionalClimate_t>(accType));
}

} // namespace


VlrCCSelectorWidget::VlrCCSelectorWidget(QWidget * parent) :
	QWidget(parent)
{
	g_placeholder = tr("<select or create new...>");
	m_layout = new QGridLayout(this);
	m_layout->setContentsMargins(0, 0, 0, 0);
}


const QString & VlrCCSelectorWidget::placeholderText() {
	return g_placeholder;
}


// A type may be added once; a second row would replace the first in the map and leave it
// unreachable. The row must exist before any other method is called for the type.
void VlrCCSelectorWidget::addClimateCondition(int ccType, const QString & labelText) {
	Q_ASSERT(!m_ccRowIndexMap.contains(ccType));
	m_ccRowIndexMap[ccType] = addRow(CAT_CC, ccType, labelText);
	m_ccTypes.push_back(ccType);
}


void VlrCCSelectorWidget::addAdditionalClimateCondition(int accType, const QString & labelText) {
	Q_ASSERT(!m_accRowIndexMap.contains(accType));
	m_accRowIndexMap[accType] = addRow(CAT_ACC, accType, labelText);
	m_accTypes.push_back(accType);
}


// Builds one row with the label in column 0, the combo box in 1 and the button in 2. Other methods
// fetch the widgets by these column numbers. An empty label text is replaced by the type's
// description.
int VlrCCSelectorWidget::addRow(const char * category, int type, const QString & labelText) {
	// an empty grid reports one row; the first row is row 0
	const int row = m_layout->count() == 0 ? 0 : m_layout->rowCount();
	const QString description = typeDescription(category, type);
	QLabel * label = new QLabel(labelText.isEmpty() ? description : labelText, this);
	label->setToolTip(QString("%1 [%2]").arg(description, QString::fromLatin1(VALLORN::KeywordList::Keyword(category, type))));
	QComboBox * combo = new QComboBox(this);
	combo->setEditable(true);
	QPushButton * button = new QPushButton(tr("Create new..."), this);
	m_layout->addWidget(label, row, 0);
	m_layout->addWidget(combo, row, 1);
	m_layout->addWidget(button, row, 2);
	m_layout->setColumnStretch(1, 1);
	// Keeps the pair together: text changes look up the button by its combo box, and a button
	// press searches the map the other way round.
	m_comboBoxButtonMap[combo] = button;
	connect(combo, &QComboBox::editTextChanged, this, &VlrCCSelectorWidget::onComboBoxTextChanged);
	connect(button, &QPushButton::pressed, this, &VlrCCSelectorWidget::onPushButtonPressed);
	return row;
}


QComboBox * VlrCCSelectorWidget::comboBoxOfRow(int row) const {
	QLayoutItem * item = m_layout->itemAtPosition(row, 1);
	Q_ASSERT(item != nullptr && item->widget() != nullptr);
	return qobject_cast<QComboBox *>(item->widget());
}


void VlrCCSelectorWidget::setClimateConditionName(int ccType, const std::string & reference) {
	Q_ASSERT(m_ccRowIndexMap.contains(ccType));
	fillRow(comboBoxOfRow(m_ccRowIndexMap[ccType]), ccType, reference);
}


void VlrCCSelectorWidget::setAdditionalClimateConditionName(int accType, const std::string & reference) {
	Q_ASSERT(m_accRowIndexMap.contains(accType));
	fillRow(comboBoxOfRow(m_accRowIndexMap[accType]), climateTypeOfAdditional(accType), reference);
}


// Rebuilds the list in the order placeholder, project conditions of this type, location, generated
// names, and then shows the given reference. With an empty reference the placeholder stays
// selected, since it is the first item added to the empty box.
void VlrCCSelectorWidget::fillRow(QComboBox * combo, int climateType, const std::string & reference) {
	// Clearing and filling would otherwise call the text slot for intermediate states. That is why
	// the button is updated by hand below, before the signals are released.
	combo->blockSignals(true);
	combo->clear();
	combo->addItem(g_placeholder);
	for (const VALLORN::ClimateCond & cc : projectClimateConds())
		if (cc.m_type == climateType)
			combo->addItem(QString::fromStdString(cc.m_name));
	const bool hasLocation = !VALLORN::ClimateCond::locationClimateReference(climateType).empty();
	if (hasLocation) {
		const QString text = locationEntryText(climateType);
		combo->addItem(text, DATA_LOCATION);
		// The entry's text is stored a second time because the user can type over it while the
		// item stays current; updatePushButton() compares the two to notice that.
		combo->setItemData(combo->count() - 1, text, Qt::UserRole + 1);
	}
	for (const std::string & name : generatedNames(climateType)) {
		const QString text = QString::fromStdString(name);
		combo->addItem(text, DATA_GENERATED);
		combo->setItemData(combo->count() - 1, text, Qt::UserRole + 1);
	}
	// Tries an entry with exactly this text, then the location's reference, whose stored form
	// differs from the text shown. Anything else, such as "20 C" or the name of a condition that
	// no longer exists, becomes free text.
	if (!reference.empty()) {
		const QString ref = QString::fromStdString(reference);
		const int idx = combo->findText(ref, Qt::MatchExactly | Qt::MatchCaseSensitive);
		if (idx != -1)
			combo->setCurrentIndex(idx);
		else if (hasLocation && reference == VALLORN::ClimateCond::locationClimateReference(climateType))
			combo->setCurrentIndex(combo->findData(DATA_LOCATION));
		else
			combo->setEditText(ref);
	}
	updatePushButton(combo);
	combo->blockSignals(false);
	// as wide as its longest entry (location, file and quantity), so that none is cut
	combo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
	combo->setMinimumWidth(combo->sizeHint().width());
}


// A disabled row leaves the caller's reference as it was, so callers must not expect it to be
// cleared. Constants are normalized here, whereas additionalClimateConditionName() keeps them as
// typed.
void VlrCCSelectorWidget::climateConditionName(int ccType, std::string & reference) const {
	Q_ASSERT(m_ccRowIndexMap.contains(ccType));
	const QComboBox * combo = comboBoxOfRow(m_ccRowIndexMap[ccType]);
	if (!combo->isEnabled())
		return;
	reference = readRow(combo, ccType, true);
}


void VlrCCSelectorWidget::additionalClimateConditionName(int accType, std::string & reference) const {
	Q_ASSERT(m_accRowIndexMap.contains(accType));
	const QComboBox * combo = comboBoxOfRow(m_accRowIndexMap[accType]);
	if (!combo->isEnabled())
		return;
	reference = readRow(combo, climateTypeOfAdditional(accType), false);
}


// Turns the row's content into the reference to store. The item data alone is not enough, because
// typed text does not change the current item: text typed over the location entry still carries
// its data and is told apart by comparing the texts.
std::string VlrCCSelectorWidget::readRow(const QComboBox * combo, int climateType, bool rewriteConstant) const {
	const QString current = combo->currentText();
	const int data = combo->currentData().toInt();
	std::string reference;
	if (data == DATA_LOCATION) {
		if (current == locationEntryText(climateType))
			reference = VALLORN::ClimateCond::locationClimateReference(climateType);
		else
			reference = current.trimmed().toStdString();
	}
	else if (data == DATA_GENERATED || !rewriteConstant) {
		reference = current.trimmed().toStdString();
	}
	else {
		KOR::Parameter p;
		double typed = 0;
		// the typed value written back exactly, in the shortest form ("20.0 C" gives "20 C")
		if (parameterFromString(current, "", p, &typed))
			reference = shortestRoundTripText(typed) + " " + p.m_ioUnit.name();
		else
			reference = current.trimmed().toStdString();
	}
	// The placeholder is not a name; it is stored as an empty reference.
	if (QString::fromStdString(reference) == g_placeholder.trimmed())
		reference.clear();
	return reference;
}


bool VlrCCSelectorWidget::checkClimateConditionInput(int ccType) {
	Q_ASSERT(m_ccRowIndexMap.contains(ccType));
	return checkRow(comboBoxOfRow(m_ccRowIndexMap[ccType]), ccType, true);
}


bool VlrCCSelectorWidget::checkAdditionalClimateConditionInput(int accType) {
	Q_ASSERT(m_accRowIndexMap.contains(accType));
	return checkRow(comboBoxOfRow(m_accRowIndexMap[accType]), climateTypeOfAdditional(accType), false);
}


// Selecting the whole text lets the next key press replace the rejected input.
void VlrCCSelectorWidget::showError(QComboBox * combo, const QString & text, bool selectAndFocus) {
	QMessageBox::critical(this, tr("Invalid climate condition"), text, QMessageBox::Ok);
	if (selectAndFocus) {
		if (combo->lineEdit() != nullptr)
			combo->lineEdit()->selectAll();
		combo->setFocus();
	}
}


// Returns true if the row's input can be used, and otherwise shows the reason itself. Disabled
// rows pass, in line with the name methods, which do not read them. The text is tried as a project
// condition first and as a constant after that.
bool VlrCCSelectorWidget::checkRow(QComboBox * combo, int climateType, bool focusOnWrongType) {
	if (!combo->isEnabled())
		return true;
	const QString text = combo->currentText().trimmed();
	if (text == g_placeholder) {
		showError(combo, tr("A climate condition is required. Please select a climate condition or enter a constant value."), true);
		return false;
	}
	const int data = combo->currentData().toInt();
	if (data == DATA_LOCATION)
		return true;
	if (data == DATA_GENERATED) {
		// The names are generated again from the interfaces as they are now, since an interface
		// may have changed after the list was filled.
		for (const std::string & name : generatedNames(climateType))
			if (QString::fromStdString(name) == text)
				return true;
		showError(combo, tr("There is not such climate condition defined."), false);
		return false;
	}
	const std::string name = text.toStdString();
	// The first condition with this name decides. If its type is wrong the check fails at once,
	// without trying the text as a constant.
	for (const VALLORN::ClimateCond & cc : projectClimateConds()) {
		if (cc.m_name != name)
			continue;
		if (cc.m_type == climateType)
			return true;
		showError(combo, tr("The selected climate condition definition does not have the correct condition type."), focusOnWrongType);
		return false;
	}
	KOR::Parameter p;
	if (!parameterFromString(text, "", p)) {
		showError(combo, tr("There is not such climate condition defined, or the parameter string has an invalid format "
							"(expected '<value> <unit>'). Possibly the entered unit is invalid/unknown."), true);
		return false;
	}
	// Units that convert into each other share a base unit, so a temperature in C is accepted
	// where K is the default, while one in Pa is refused. The message names the base unit of the
	// expected quantity.
	const KOR::Unit defaultUnit(VALLORN::KeywordList::Unit(CAT_CC, climateType));
	if (defaultUnit.baseUnitIndex() == p.m_ioUnit.baseUnitIndex())
		return true;
	showError(combo, tr("The unit '%1' entered for this constant climate condition parameter cannot be converted to the "
						"requested parameter unit '%2'.")
					 .arg(QString::fromStdString(p.m_ioUnit.name()),
						  QString::fromStdString(KOR::Unit(defaultUnit.baseUnitIndex()).name())), true);
	return false;
}


// Hides the whole row as well as disabling it. As its combo box is then disabled, checking and
// reading skip the row.
void VlrCCSelectorWidget::setClimateConditionEnabled(int ccType, bool on) {
	Q_ASSERT(m_ccRowIndexMap.contains(ccType));
	const int row = m_ccRowIndexMap[ccType];
	for (int col = 0; col < 3; ++col) {
		QWidget * w = m_layout->itemAtPosition(row, col)->widget();
		w->setVisible(on);
		w->setEnabled(on);
	}
}


// Locks or unlocks the input while the row stays visible. The location entry has nothing to edit,
// so its button remains disabled even when the row is enabled.
void VlrCCSelectorWidget::setClimateConditionInputEnabled(int ccType, bool on) {
	Q_ASSERT(m_ccRowIndexMap.contains(ccType));
	const int row = m_ccRowIndexMap[ccType];
	m_layout->itemAtPosition(row, 0)->widget()->setEnabled(on);
	QComboBox * combo = comboBoxOfRow(row);
	combo->setEnabled(on);
	m_comboBoxButtonMap[combo]->setEnabled(on && combo->currentData().toInt() != DATA_LOCATION);
}


// The combo box is known only through sender(), so this works as a slot; a direct call has no
// sender and does nothing.
void VlrCCSelectorWidget::onComboBoxTextChanged(const QString & /*text*/) {
	QComboBox * combo = qobject_cast<QComboBox *>(sender());
	if (combo != nullptr)
		updatePushButton(combo);
}


void VlrCCSelectorWidget::updatePushButton(QComboBox * combo) {
	Q_ASSERT(m_comboBoxButtonMap.contains(combo));
	QPushButton * button = m_comboBoxButtonMap[combo];
	const QString text = combo->currentText().trimmed();
	const int data = combo->currentData().toInt();
	// An unchanged location or generated entry cannot be edited here. As soon as the user types
	// over it the texts differ and the button becomes available again, provided that the combo box
	// itself is enabled.
	if (data < 0 && combo->currentData(Qt::UserRole + 1).toString() == text)
		button->setEnabled(false);
	else if (combo->isEnabled())
		button->setEnabled(true);
	// The name is compared without regard to the type, as in onPushButtonPressed(), so that the
	// caption matches what a press will do.
	bool named = false;
	if (text != g_placeholder) {
		const std::string name = text.toStdString();
		for (const VALLORN::ClimateCond & cc : projectClimateConds())
			if (cc.m_name == name) {
				named = true;
				break;
			}
	}
	button->setText(named ? tr("Edit...") : tr("Create new..."));
}


// Edits the project condition named in the row, or creates one if there is none. Both ways end in
// an undo command followed by a signal, and cancelling the dialog changes nothing.
void VlrCCSelectorWidget::onPushButtonPressed() {
	QComboBox * combo = nullptr;
	for (auto it = m_comboBoxButtonMap.constBegin(); it != m_comboBoxButtonMap.constEnd(); ++it)
		if (it.value() == sender())
			combo = it.key();
	Q_ASSERT(combo != nullptr);
	if (combo == nullptr)
		return;
	// Created at the first press and reused afterwards; as a child of this widget it is deleted
	// with it.
	if (m_ccEditDialog == nullptr)
		m_ccEditDialog = new VlrClimateConditionEditDialog(this);

	// NUM_C and NUM_AC stand for "not found". A combo box belongs to one of the two maps, so one
	// of the values is replaced and tells which signal to emit.
	int ccType = VALLORN::ClimateCond::NUM_C;
	for (auto it = m_ccRowIndexMap.constBegin(); it != m_ccRowIndexMap.constEnd(); ++it)
		if (comboBoxOfRow(it.value()) == combo)
			ccType = it.key();
	int accType = VALLORN::FieldCond::NUM_AC;
	for (auto it = m_accRowIndexMap.constBegin(); it != m_accRowIndexMap.constEnd(); ++it)
		if (comboBoxOfRow(it.value()) == combo)
			accType = it.key();
	const bool additional = accType != VALLORN::FieldCond::NUM_AC;
	Q_ASSERT(ccType != VALLORN::ClimateCond::NUM_C || additional);

	const QString text = combo->currentText().trimmed();
	const std::vector<VALLORN::ClimateCond> & list = projectClimateConds();
	if (text != g_placeholder) {
		const std::string name = text.toStdString();
		for (unsigned int i = 0; i < list.size(); ++i) {
			if (list[i].m_name != name)
				continue;
			// The dialog works on a copy, so the project changes only through the undo command.
			// The copy also supplies the name for the signal, which the user may have changed in
			// the dialog.
			VALLORN::ClimateCond cc = list[i];
			if (m_ccEditDialog->edit(cc, int(i))) {
				VlrUndoModifyClimateCond::createAndPush(int(i), cc);
				if (additional)
					emit additionalClimateConditionEdited(accType, QString::fromStdString(cc.m_name));
				else
					emit climateConditionEdited(cc.m_type, QString::fromStdString(cc.m_name));
			}
			// Leaves after a cancelled edit as well; otherwise the code below would go on to
			// create a second condition with the same name.
			return;
		}
	}
	VALLORN::ClimateCond cc;
	// From the placeholder a new unique name is made. Text that matched no condition becomes the
	// name: typing "Cellar" and pressing the button creates "Cellar".
	if (text == g_placeholder)
		cc.m_name = uniqueName(tr("New climate condition").toStdString(), list);
	else
		cc.m_name = text.toStdString();
	cc.m_type = static_cast<VALLORN::ClimateCond::condition_t>(additional ? climateTypeOfAdditional(accType) : ccType);
	// An index of -1 stands for a condition that is not in the project's list yet; when editing,
	// its position is passed instead.
	if (!m_ccEditDialog->edit(cc, -1))
		return;
	(new VlrUndoAddListItem(tr("Created climate condition '%1'").arg(QString::fromStdString(cc.m_name)), cc))->push();
	// Sent after the command has been pushed, so that a receiver that refills the row can find the
	// new condition by its name.
	if (additional)
		emit additionalClimateConditionEdited(accType, QString::fromStdString(cc.m_name));
	else
		emit climateConditionEdited(cc.m_type, QString::fromStdString(cc.m_name));
}

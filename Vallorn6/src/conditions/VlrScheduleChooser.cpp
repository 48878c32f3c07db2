/*
 * Keeps an editable combo box and its button in step with the project's schedules, which are
 * looked up by name in the project at each use. Typing only relabels the button. A click looks the
 * trimmed text up again, runs the schedule editor on a local copy and, when accepted, pushes an
 * undo command; the box is then relisted so that it shows the result.
 */
#include "VlrScheduleChooser.h"

#include <vector>

#include <QComboBox>
#include <QPushButton>

#include <VALLORN_Project.h>
#include <VALLORN_Schedule.h>

#include "VlrProjectHandler.h"
#include "VlrScheduleEditor.h"
#include "VlrUndoAddListItem.h"
#include "VlrUndoModifySchedule.h"
#include "VlrUniqueName.h"

namespace {

const std::vector<VALLORN::Schedule> & projectSchedules() {
	return VlrProjectHandler::instance().project().conditions.schedules;
}

/*! The index of the project schedule of the name, -1 for none. */
int scheduleIndex(const QString & name) {
	const std::vector<VALLORN::Schedule> & list = projectSchedules();
	for (unsigned int i = 0; i < list.size(); ++i)
		if (QString::fromStdString(list[i].m_name) == name)
			return int(i);
	return -1;
}

} // namespace


VlrScheduleChooser::VlrScheduleChooser(QComboBox * comboBox, QPushButton * button, QWidget * dialog) :
	QObject(dialog),
	m_comboBox(comboBox),
	m_button(button),
	m_dialog(dialog)
{
	connect(m_comboBox, &QComboBox::editTextChanged, this, &VlrScheduleChooser::onEditTextChanged);
	connect(m_button, &QPushButton::clicked, this, &VlrScheduleChooser::onButtonClicked);
}


VlrScheduleChooser::~VlrScheduleChooser() = default;


QString VlrScheduleChooser::noScheduleText() {
	return tr("<no schedule/always enabled>");
}


void VlrScheduleChooser::fill(const std::string & scheduleName) {
	// Relisting changes the text several times; with the signals blocked the button is set once,
	// by the direct call below, from the final text.
	m_comboBox->blockSignals(true);
	relist();
	if (!scheduleName.empty())
		m_comboBox->setEditText(QString::fromStdString(scheduleName));
	onEditTextChanged(m_comboBox->currentText());
	m_comboBox->blockSignals(false);
}


QString VlrScheduleChooser::text() const {
	return m_comboBox->currentText().trimmed();
}


std::string VlrScheduleChooser::scheduleName() const {
	const QString t = text();
	return t == noScheduleText() ? std::string() : t.toStdString();
}


bool VlrScheduleChooser::isKnown() const {
	const QString t = text();
	return t == noScheduleText() || scheduleIndex(t) >= 0;
}


void VlrScheduleChooser::onEditTextChanged(const QString & text) {
	const QString t = text.trimmed();
	m_button->setText(t != noScheduleText() && scheduleIndex(t) >= 0 ? tr("Edit...") : tr("Create new..."));
}


void VlrScheduleChooser::onButtonClicked() {
	if (!m_editor)
		m_editor = createScheduleEditor(m_dialog);
	const QString t = text();
	const int index = t == noScheduleText() ? -1 : scheduleIndex(t);
	VALLORN::Schedule schedule;
	if (index < 0) {
		// A typed name gets here only when no schedule has it, so just the default name has to be
		// made unique.
		schedule.m_name = t == noScheduleText() ? uniqueName(tr("New schedule").toStdString(), projectSchedules())
												: t.toStdString();
		if (!m_editor->editSchedule(schedule, -1))
			return;
		(new VlrUndoAddListItem(tr("Created schedule '%1'").arg(QString::fromStdString(schedule.m_name)), schedule))->push();
	}
	else {
		// A copy, so that a cancelled editor leaves the project's schedule as it was.
		schedule = projectSchedules()[unsigned(index)];
		if (!m_editor->editSchedule(schedule, index))
			return;
		VlrUndoModifySchedule::createAndPush(index, schedule);
	}
	// The name may have been changed in the editor, so the box follows the schedule and not the
	// typed text. This comes after the push because the list is read from the project.
	select(QString::fromStdString(schedule.m_name));
}


void VlrScheduleChooser::relist() {
	m_comboBox->clear();
	m_comboBox->addItem(noScheduleText());
	for (const VALLORN::Schedule & s : projectSchedules())
		m_comboBox->addItem(QString::fromStdString(s.m_name));
}


void VlrScheduleChooser::select(const QString & name) {
	m_comboBox->blockSignals(true);
	relist();
	const int item = m_comboBox->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive);
	m_comboBox->setCurrentIndex(item < 0 ? 0 : item);
	onEditTextChanged(m_comboBox->currentText());
	m_comboBox->blockSignals(false);
}

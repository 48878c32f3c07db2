/*
 * Keeps references by name intact when the edit commands rename or remove project items. Generated
 * climate conditions are matched by quantity between a map of names from before the edit and one
 * from after it, and each changed name goes through renameClimateReferences().
 */
#include "VlrUndoReferences.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMessageBox>

#include <VALLORN_InterfaceEditor.h>
#include <VALLORN_Project.h>


namespace VlrUndoReferences {

void renameClimateReferences(VALLORN::Project & p, const std::string & oldName, const std::string & newName,
							 std::set<std::string> * users)
{
	// An empty name would match every reference that is not set and give it the new name.
	if (oldName.empty())
		return;
	for (VALLORN::BoundaryCond & bc : p.conditions.boundaryConditions)
		for (std::string & ref : bc.m_ccReferences)
			if (ref == oldName) {
				ref = newName;
				if (users != nullptr)
					users->insert(bc.m_name);
			}
	for (VALLORN::FieldCond & fc : p.conditions.fieldConditions)
		for (std::string & ref : fc.m_ccReferences)
			if (ref == oldName) {
				ref = newName;
				if (users != nullptr)
					users->insert(fc.m_name);
			}
}


std::map<int, std::string> generatedNames(const VALLORN::Interface & iface) {
	return VALLORN::generatedClimateCondNames(VALLORN::InterfaceModelKey(iface), iface);
}


void renameGeneratedClimateReferences(VALLORN::Project & p, const std::map<int, std::string> & oldNames,
									  const std::map<int, std::string> & newNames)
{
	for (const auto & n : newNames) {
		const auto old = oldNames.find(n.first);
		// A quantity with "A" before and "B" now is renamed; one that is missing from the old map
		// has no references to follow.
		if (old != oldNames.end() && old->second != n.second)
			renameClimateReferences(p, old->second, n.second);
	}
}


std::string joinedNames(const std::set<std::string> & names) {
	std::string r;
	for (const std::string & n : names)
		r += (r.empty() ? "" : ", ") + n;
	return r;
}


// The title is translated in the caller's context too, so each context needs its own entry for it.
// Any answer but Yes counts as a refusal.
bool confirmRemoval(const char * context, const char * question, const std::set<std::string> & users) {
	const QString text = QCoreApplication::translate(context, question).arg(QString::fromStdString(joinedNames(users)));
	return QMessageBox::question(QApplication::activeWindow(), QCoreApplication::translate(context, "Removing used definition"),
								 text, QMessageBox::Yes | QMessageBox::No, QMessageBox::NoButton) == QMessageBox::Yes;
}

} // namespace VlrUndoReferences

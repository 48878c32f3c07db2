/*	How project items refer to each other by name, for the edit commands: checks before a
	rename, renaming of climate condition references (also those to the climate conditions an
	interface generates) and the names of the items that use another one.
*/
#ifndef VlrUndoReferencesH
#define VlrUndoReferencesH

#include <map>
#include <set>
#include <string>
#include <vector>

#include <KOR_Exception.h>
#include <KOR_FormatText.h>

namespace VALLORN {
	class Interface;
	class Project;
}

namespace VlrUndoReferences {

/*! Throws KOR::Exception "Index %1 out of range." for an index outside the list and
	"Name '%1' is already used." when another item of the list has the new name already.
*/
template <typename T>
void checkRename(const std::vector<T> & list, int index, const std::string & newName, const char * functionId) {
	if (index < 0 || std::size_t(index) >= list.size())
		throw KOR::Exception(KOR::FormatText("Index %1 out of range.").arg(index), functionId);
	if (list[std::size_t(index)].m_name == newName)
		return;
	for (std::size_t i = 0; i < list.size(); ++i)
		if (i != std::size_t(index) && list[i].m_name == newName)
			throw KOR::Exception(KOR::FormatText("Name '%1' is already used.").arg(newName), functionId);
}

/*! Every climate condition reference of the boundary and field conditions equal to oldName
	becomes newName; the names of the conditions changed are added to users (when given).
*/
void renameClimateReferences(VALLORN::Project & p, const std::string & oldName, const std::string & newName,
							 std::set<std::string> * users = nullptr);

/*! Names of the climate conditions the interface's standard climate model generates, by
	climate quantity; empty for interfaces without such a model.
*/
std::map<int, std::string> generatedNames(const VALLORN::Interface & iface);

/*! For each quantity in both maps with different names, the references to the old generated
	name follow to the new one.
*/
void renameGeneratedClimateReferences(VALLORN::Project & p, const std::map<int, std::string> & oldNames,
									  const std::map<int, std::string> & newNames);

/*! The list without every item of that name (order kept). */
template <typename T>
std::vector<T> withoutName(const std::vector<T> & list, const std::string & name) {
	std::vector<T> r;
	for (const T & item : list)
		if (item.m_name != name)
			r.push_back(item);
	return r;
}

/*! Throws KOR::Exception with the message (%1 the index) for an index outside the list. */
template <typename T>
void checkIndex(const std::vector<T> & list, int index, const char * message, const char * functionId) {
	if (index < 0 || std::size_t(index) >= list.size())
		throw KOR::Exception(KOR::FormatText(message).arg(index), functionId);
}

/*! Asks the main window's user whether a used item is removed anyway; the question holds
	"%1" for the names of the users. \return true for Yes.
*/
bool confirmRemoval(const char * context, const char * question, const std::set<std::string> & users);

/*! The names joined by ", " (no separator at the end). */
std::string joinedNames(const std::set<std::string> & names);

} // namespace VlrUndoReferences

#endif // VlrUndoReferencesH

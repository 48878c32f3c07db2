/*
 * Keeps the open project behind a static pointer that the constructor sets and the destructor
 * clears. The project pointer decides validity: project() and updateLastReadTime() throw without
 * it, and createProject() and destroyProject() change it together with the file name.
 */
#include "VlrProjectHandler.h"

#include <QFileInfo>

#include <KOR_Exception.h>

#include <VALLORN_Project.h>

VlrProjectHandler * VlrProjectHandler::m_self = nullptr;

VlrProjectHandler::VlrProjectHandler() {
	m_self = this;
}


VlrProjectHandler::~VlrProjectHandler() {
	// The project is deleted while instance() still works, since m_self is cleared only
	// afterwards.
	m_project.reset();
	m_self = nullptr;
}


VlrProjectHandler & VlrProjectHandler::instance() {
	if (m_self == nullptr)
		throw KOR::Exception("You must not access VlrProjectHandler::instance() when the is no VlrProjectHandler instance (anylonger).",
							 "[VlrProjectHandler::instance]");
	return *m_self;
}


VALLORN::Project & VlrProjectHandler::project() {
	if (m_project == nullptr)
		throw KOR::Exception("Must not call project() on invalid ProjectHandler.", "[VlrProjectHandler::project]");
	return *m_project;
}


void VlrProjectHandler::updateLastReadTime() {
	if (m_project == nullptr)
		throw KOR::Exception("Must not call updateLastReadTime() on invalid project.", "[VlrProjectHandler::updateLastReadTime]");
	// A file last modified at 12:00:00 is recorded as 12:00:05.
	m_lastReadTime = QFileInfo(m_projectFile).lastModified().addSecs(5);
}


void VlrProjectHandler::setModified(int modificationType, void * data) {
	m_modified = true;
	emit modified(modificationType, data);
}


void VlrProjectHandler::createProject() {
	Q_ASSERT(m_project == nullptr);
	m_project.reset(new VALLORN::Project);
	m_projectFile.clear();
	m_modified = false;
}


void VlrProjectHandler::destroyProject() {
	Q_ASSERT(m_project != nullptr);
	m_project.reset();
	m_projectFile.clear();
}

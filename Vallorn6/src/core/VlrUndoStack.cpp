/*
 * Keeps the newest stack as the one instance; its destructor clears the pointer only while no
 * later stack has replaced it.
 */
#include "VlrUndoStack.h"

#include <KOR_Exception.h>

VlrUndoStack * VlrUndoStack::m_self = nullptr;

VlrUndoStack::VlrUndoStack(QObject * parent) :
	QUndoStack(parent)
{
	m_self = this;
}


VlrUndoStack::~VlrUndoStack() {
	if (m_self == this)
		m_self = nullptr;
}


VlrUndoStack & VlrUndoStack::instance() {
	if (m_self == nullptr)
		throw KOR::Exception("There is no undo stack (no project handler).", "[VlrUndoStack::instance]");
	return *m_self;
}

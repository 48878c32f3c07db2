#include "VlrAssignedListSupport.h"

#include <algorithm>

#include <QAction>
#include <QSplitter>

QAction * makeListAction(QObject * owner, const char * name, const QString & text, const QString & tip,
						 const char * icon, VlrAssignIconKind drawn)
{
	QAction * a = new QAction(assignActionIcon(icon, drawn), text, owner);
	a->setObjectName(name);
	a->setToolTip(tip.isEmpty() ? text : tip);
	return a;
}


VALLORN::Assignment selectionAssignment(const KOR::rectangle<unsigned int> & selection, VALLORN::Assignment::type_t type,
										VALLORN::Assignment::location_t location, const std::string & reference)
{
	using VALLORN::Assignment;
	const unsigned int x1 = std::min(selection.left, selection.right), x2 = std::max(selection.left, selection.right);
	const unsigned int y1 = std::min(selection.bottom, selection.top), y2 = std::max(selection.bottom, selection.top);
	Assignment a{ type };
	a.m_reference = reference;
	a.m_location = location;
	switch (location) {
		case Assignment::AL_Left:	a.m_range.set(x1, y1, 0, x1, y2, 0); break;
		case Assignment::AL_Right:	a.m_range.set(x2, y1, 0, x2, y2, 0); break;
		case Assignment::AL_Bottom:	a.m_range.set(x1, y1, 0, x2, y1, 0); break;
		case Assignment::AL_Top:	a.m_range.set(x1, y2, 0, x2, y2, 0); break;
		default:					a.m_range.set(x1, y1, 0, x2, y2, 0); break;
	}
	return a;
}


void setAssignmentWindowVisible(QSplitter * splitter, QAction * toggle, int height, bool visible) {
	if (visible)
		splitter->setSizes(QList<int>() << int(height * 0.6) << int(height * 0.4));
	else
		splitter->setSizes(QList<int>() << height << 0);
	toggle->blockSignals(true);
	toggle->setChecked(visible);
	toggle->blockSignals(false);
}

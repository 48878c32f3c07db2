/*	Keyboard and mouse state of the 3D preview's navigation. */
#include "Vlr3DKeyboardMouseHandler.h"

#include <algorithm>
#include <cmath>

#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>

// m_keys and m_keyStates run in parallel, so both grow together here. Registering a key again
// keeps its current state.
void Vlr3DKeyboardMouseHandler::addRecognizedKey(int key) {
	if (std::find(m_keys.begin(), m_keys.end(), key) != m_keys.end())
		return;
	m_keys.push_back(key);
	m_keyStates.push_back(Idle);
}


void Vlr3DKeyboardMouseHandler::setKeyState(QKeyEvent * event, State state) {
	// Holding a key makes Qt send repeated release and press events; passing them on would make
	// the held key flicker between the states.
	if (event->isAutoRepeat()) {
		event->ignore();
		return;
	}
	for (std::size_t i = 0; i < m_keys.size(); ++i)
		if (m_keys[i] == event->key())
			m_keyStates[i] = state;
}


void Vlr3DKeyboardMouseHandler::keyPressEvent(QKeyEvent * event) {
	setKeyState(event, Pressed);
}


void Vlr3DKeyboardMouseHandler::keyReleaseEvent(QKeyEvent * event) {
	setKeyState(event, Released);
}


// Gives the member to change, or null for other buttons, which both callers test.
Vlr3DKeyboardMouseHandler::State * Vlr3DKeyboardMouseHandler::buttonState(Qt::MouseButton button) {
	switch (button) {
		case Qt::LeftButton: return &m_left;
		case Qt::MiddleButton: return &m_middle;
		case Qt::RightButton: return &m_right;
		default: return nullptr;
	}
}


void Vlr3DKeyboardMouseHandler::mousePressEvent(QMouseEvent * event) {
	State * s = buttonState(event->button());
	if (s == nullptr)
		return;
	*s = Pressed;
	// Screen coordinates, so mouseDelta() needs its position in the same system.
	const QPointF p = event->screenPos();
	m_lastPos = QPoint(static_cast<int>(std::round(p.x())), static_cast<int>(std::round(p.y())));
}


void Vlr3DKeyboardMouseHandler::mouseReleaseEvent(QMouseEvent * event) {
	State * s = buttonState(event->button());
	if (s != nullptr)
		*s = Released;
}


void Vlr3DKeyboardMouseHandler::wheelEvent(QWheelEvent * event) {
	if (!event->pixelDelta().isNull())
		m_wheelSteps += event->pixelDelta().y();
	else {
		// Angle deltas come in eighths of a degree: 120 gives 15 degrees and thus one step, 40
		// gives 5 degrees and rounds to none. A purely horizontal turn adds zero.
		const int dx = static_cast<int>(std::round(event->angleDelta().x() / 8.0));
		const int dy = static_cast<int>(std::round(event->angleDelta().y() / 8.0));
		if (dx != 0 || dy != 0)
			m_wheelSteps += static_cast<int>(std::round(dy / 15.0));
	}
	event->accept();
}


// Released counts as up, and so does a key that was never registered.
bool Vlr3DKeyboardMouseHandler::isKeyDown(int key) const {
	for (std::size_t i = 0; i < m_keys.size(); ++i)
		if (m_keys[i] == key)
			return m_keyStates[i] == Pressed;
	return false;
}


bool Vlr3DKeyboardMouseHandler::isButtonDown(Qt::MouseButton button) const {
	switch (button) {
		case Qt::LeftButton: return m_left == Pressed;
		case Qt::MiddleButton: return m_middle == Pressed;
		case Qt::RightButton: return m_right == Pressed;
		default: return false;
	}
}


// Each call moves the reference point: from (100, 50) to (103, 46) gives (3, -4), and a second
// call at the same place gives (0, 0).
QPoint Vlr3DKeyboardMouseHandler::mouseDelta(const QPoint & currentPos) {
	const QPoint d = currentPos - m_lastPos;
	m_lastPos = currentPos;
	return d;
}


// Taking resets the count, so a step is not applied twice; wheelSteps() reads without resetting.
int Vlr3DKeyboardMouseHandler::takeWheelSteps() {
	const int n = m_wheelSteps;
	m_wheelSteps = 0;
	return n;
}


// Call this after the frame has evaluated the input. Pressed states survive, so a held key or
// button keeps acting in the next frame.
void Vlr3DKeyboardMouseHandler::clearReleasedStates() {
	for (State & s : m_keyStates)
		if (s == Released)
			s = Idle;
	for (State * s : { &m_left, &m_middle, &m_right })
		if (*s == Released)
			*s = Idle;
}

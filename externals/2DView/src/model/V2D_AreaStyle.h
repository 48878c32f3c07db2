/*	Look of the areas of one condition or output in a sketch. */
#ifndef V2D_AreaStyleH
#define V2D_AreaStyleH

#include <map>

#include <QColor>
#include <QMetaType>
#include <QString>

namespace V2D {

struct AreaStyle {
	QColor	m_color = QColor(Qt::yellow);
	int		m_alpha = 120;				///< 0..255
	int		m_brush = Qt::BDiagPattern;	///< a Qt::BrushStyle value
	bool	m_visible = true;

	bool operator==(const AreaStyle & other) const {
		return m_color == other.m_color && m_alpha == other.m_alpha && m_brush == other.m_brush &&
			   m_visible == other.m_visible;
	}
	bool operator!=(const AreaStyle & other) const { return !operator==(other); }
};

/*! Styles by name of the condition or output. */
typedef std::map<QString, AreaStyle> AreaStyleMap;

} // namespace V2D

// the slots take the maps under this spelling
typedef V2D::AreaStyle AreaStyle;
Q_DECLARE_METATYPE(V2D::AreaStyleMap)

#endif // V2D_AreaStyleH

/*	A labelled colour swatch with a button that opens a colour dialog. */
#ifndef Plv_ColorEditWidgetH
#define Plv_ColorEditWidgetH

#include <QColor>
#include <QWidget>

#include "Plv_Export.h"

class QFrame;
class QLabel;
class QPushButton;

namespace PLV {

class PLV_EXPORT ColorEditWidget : public QWidget {
	Q_OBJECT
public:
	explicit ColorEditWidget(QWidget * parent = nullptr);
	ColorEditWidget(const QString & label, QWidget * parent = nullptr);

	/*! The swatch colour. */
	QColor color() const;
	/*! Sets the swatch colour; emits nothing. */
	void setColor(const QColor & color);
	void setLabel(const QString & label);

signals:
	/*! The user chose a colour in the dialog. */
	void colorSelected(QColor color);

public slots:
	/*! Opens the colour dialog with the current colour. */
	void onSelectColor();

private:
	QLabel *		m_label = nullptr;
	QFrame *		m_swatch = nullptr;
	QPushButton *	m_button = nullptr;
};

} // namespace PLV

#endif // Plv_ColorEditWidgetH

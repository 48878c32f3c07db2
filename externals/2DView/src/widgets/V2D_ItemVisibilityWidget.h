/*	Six tri-state boxes for the object visibilities of a sketch: checked Visible,
	partially checked Grey, unchecked Hidden.
*/
#ifndef V2D_ItemVisibilityWidgetH
#define V2D_ItemVisibilityWidgetH

#include <QWidget>

#include "V2D_ConstructionViewSettings.h"

class QCheckBox;

namespace V2D {

class ItemVisibilityWidget : public QWidget {
	Q_OBJECT
public:
	explicit ItemVisibilityWidget(QWidget * parent = nullptr);

	ObjectVisibilities visibilities() const;
	/*! 0 checked, 1 partially checked, anything else unchecked. */
	void setVisibilities(const ObjectVisibilities & v);
	/*! The box of an object group. */
	QCheckBox * box(int group) const { return m_boxes[group]; }

signals:
	void valueChanged(ObjectVisibilities);

private slots:
	void onValueChanged();

private:
	QCheckBox *	m_boxes[NUM_OG];
};

} // namespace V2D

#endif // V2D_ItemVisibilityWidgetH

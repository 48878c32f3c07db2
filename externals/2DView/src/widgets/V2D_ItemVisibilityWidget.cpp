/*
 * Maps six tri-state check boxes to the visibility values of the object groups and back. The
 * constructor stores each box under its group number, so reading and setting can loop over the
 * groups with one index for boxes and values. A change of one box emits the complete set, not the
 * single change.
 */
#include "V2D_ItemVisibilityWidget.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QVBoxLayout>

namespace V2D {

ItemVisibilityWidget::ItemVisibilityWidget(QWidget * parent) : QWidget(parent) {
	if (objectName().isEmpty())
		setObjectName("V2D__ItemVisibilityWidget");
	resize(420, 70);
	setWindowTitle(tr("Form"));
	QVBoxLayout * l = new QVBoxLayout(this);
	l->setObjectName("verticalLayout");
	QGroupBox * g = new QGroupBox(tr("Visibility"), this);
	g->setObjectName("groupBoxVisibility");
	l->addWidget(g);
	QVBoxLayout * gl = new QVBoxLayout(g);
	gl->setObjectName("verticalLayout_2");
	struct Box { const char * name; const char * text; int group; };
	const Box boxes[] = {
		{"checkBoxMaterials", QT_TR_NOOP("Materials"), OG_Materials},
		{"checkBoxContact", QT_TR_NOOP("Contact conditions"), OG_ContactConditions},
		{"checkBoxOutputs", QT_TR_NOOP("Outputs"), OG_Outputs},
		{"checkBoxInterfaces", QT_TR_NOOP("Interfaces"), OG_Interfaces},
		{"checkBoxSources", QT_TR_NOOP("Field conditions"), OG_FieldConditions},
		{"checkBoxInitials", QT_TR_NOOP("Initial conditions"), OG_InitialConditions}
	};
	for (const Box & b : boxes) {
		QCheckBox * c = new QCheckBox(tr(b.text), g);
		c->setObjectName(b.name);
		c->setTristate(true);
		c->setCheckState(Qt::Checked);
		gl->addWidget(c);
		m_boxes[b.group] = c;
	}
	// Connected only after the loop, because the slot reads every entry of m_boxes and
	// setCheckState() above would already trigger it.
	for (QCheckBox * c : m_boxes)
		connect(c, &QCheckBox::stateChanged, this, &ItemVisibilityWidget::onValueChanged);
}


ObjectVisibilities ItemVisibilityWidget::visibilities() const {
	ObjectVisibilities v;
	for (int i = 0; i < NUM_OG; ++i) {
		switch (m_boxes[i]->checkState()) {
			case Qt::Checked: v[i] = Visible; break;
			case Qt::PartiallyChecked: v[i] = Grey; break;
			default: v[i] = Hidden; break;
		}
	}
	return v;
}


// Each box that changes emits on its own: three changed groups give three valueChanged signals,
// the first two with a partly old set. A caller that wants a single update blocks the signals, as
// Sketch2DDialog does.
void ItemVisibilityWidget::setVisibilities(const ObjectVisibilities & v) {
	for (int i = 0; i < NUM_OG; ++i)
		m_boxes[i]->setCheckState(v[i] == Visible ? Qt::Checked : (v[i] == Grey ? Qt::PartiallyChecked : Qt::Unchecked));
}


void ItemVisibilityWidget::onValueChanged() {
	emit valueChanged(visibilities());
}

} // namespace V2D

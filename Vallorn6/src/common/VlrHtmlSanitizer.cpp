#include "VlrHtmlSanitizer.h"

#include <QRegularExpression>
#include <QSet>

namespace {

/*! Tags kept, without attributes (but for a and font). */
const QSet<QString> & keptTags() {
	static const QSet<QString> TAGS = {
		"a", "b", "i", "u", "em", "strong", "p", "br", "hr", "h1", "h2", "h3", "h4", "h5", "h6",
		"ul", "ol", "li", "pre", "code", "small", "big", "sub", "sup", "blockquote", "font", "span", "div",
		"table", "tr", "td", "th", "tbody", "thead"
	};
	return TAGS;
}

/*! Elements dropped together with everything inside them. */
const QSet<QString> & droppedElements() {
	static const QSet<QString> TAGS = {
		"script", "style", "head", "title", "iframe", "object", "embed", "applet", "textarea", "select",
		"noscript", "template", "svg", "math"
	};
	return TAGS;
}

/*! Tags that have no closing tag. */
bool isVoid(const QString & tag) {
	return tag == "br" || tag == "hr";
}

/*! Decodes the character references of an attribute value that the text browser would
	decode; false when one is left that is not understood.
*/
bool decodeEntities(const QString & value, QString & decoded) {
	static const QRegularExpression ENTITY("&(#[0-9]+|#[xX][0-9a-fA-F]+|[A-Za-z][A-Za-z0-9]*);?");
	decoded.clear();
	int pos = 0;
	QRegularExpressionMatchIterator it = ENTITY.globalMatch(value);
	while (it.hasNext()) {
		const QRegularExpressionMatch m = it.next();
		decoded += value.mid(pos, m.capturedStart() - pos);
		const QString name = m.captured(1);
		if (name.startsWith('#')) {
			bool ok = false;
			const uint code = (name.size() > 1 && (name[1] == 'x' || name[1] == 'X')) ? name.mid(2).toUInt(&ok, 16)
																					   : name.mid(1).toUInt(&ok, 10);
			if (!ok || code == 0 || code > 0x10FFFF)
				return false;
			decoded += QString::fromUcs4(&code, 1);
		}
		else if (name == "amp")
			decoded += '&';
		else if (name == "lt")
			decoded += '<';
		else if (name == "gt")
			decoded += '>';
		else if (name == "quot")
			decoded += '"';
		else if (name == "apos")
			decoded += '\'';
		else if (m.captured(0).endsWith(';'))
			return false;		// a named reference this code does not know: it might hide a scheme
		else
			decoded += m.captured(0);	// "&b" in "?a=1&b=2" is plain text
		pos = m.capturedEnd();
	}
	decoded += value.mid(pos);
	return true;
}

/*! True for a link address the start page may show: http, https or mailto. */
bool isAllowedLink(const QString & rawValue, QString & address) {
	if (!decodeEntities(rawValue, address))
		return false;
	address = address.trimmed();
	for (const QChar c : address)
		if (c.category() == QChar::Other_Control)
			return false;
	const QString lower = address.toLower();
	return lower.startsWith("http://") || lower.startsWith("https://") || lower.startsWith("mailto:");
}

/*! Attributes of a tag text after its name: name to raw value (names in lower case). */
QList<QPair<QString, QString>> parseAttributes(const QString & text) {
	static const QRegularExpression ATTR(
		"([A-Za-z_:][-A-Za-z0-9_:.]*)(?:\\s*=\\s*(?:\"([^\"]*)\"|'([^']*)'|([^\\s\"'=<>`]+)))?");
	QList<QPair<QString, QString>> attrs;
	QRegularExpressionMatchIterator it = ATTR.globalMatch(text);
	while (it.hasNext()) {
		const QRegularExpressionMatch m = it.next();
		QString value = m.captured(2);
		if (value.isEmpty())
			value = m.captured(3);
		if (value.isEmpty())
			value = m.captured(4);
		attrs.append(qMakePair(m.captured(1).toLower(), value));
	}
	return attrs;
}

/*! The kept form of an opening tag: its name and the attributes that are safe. */
QString openingTag(const QString & tag, const QString & attributeText) {
	QString out = "<" + tag;
	static const QRegularExpression COLOR("^(#[0-9a-fA-F]{3,8}|[A-Za-z]{1,20})$");
	for (const auto & a : parseAttributes(attributeText)) {
		if (tag == "a" && a.first == "href") {
			QString address;
			if (isAllowedLink(a.second, address))
				out += " href=\"" + address.toHtmlEscaped() + "\"";
		}
		else if (tag == "font" && a.first == "color" && COLOR.match(a.second.trimmed()).hasMatch())
			out += " color=\"" + a.second.trimmed() + "\"";
	}
	return out + ">";
}

/*! Position of the ">" that ends the tag starting at start, honouring quoted values; -1 when none. */
int tagEnd(const QString & html, int start) {
	QChar quote;
	for (int i = start + 1; i < html.size(); ++i) {
		const QChar c = html[i];
		if (!quote.isNull()) {
			if (c == quote)
				quote = QChar();
		}
		else if (c == '"' || c == '\'')
			quote = c;
		else if (c == '>')
			return i;
	}
	return -1;
}

} // namespace


QString sanitizeHtml(const QString & html) {
	static const QRegularExpression TAG_NAME("^<(/?)([A-Za-z][A-Za-z0-9]*)");
	static const QRegularExpression ENTITY("^&(#[0-9]{1,7}|#[xX][0-9a-fA-F]{1,6}|[A-Za-z][A-Za-z0-9]{1,31});");
	QString out;
	out.reserve(html.size());
	int i = 0;
	while (i < html.size()) {
		const QChar c = html[i];
		if (c == '<') {
			if (html.mid(i, 4) == QLatin1String("<!--")) {
				const int end = html.indexOf("-->", i + 4);
				i = end < 0 ? html.size() : end + 3;
				continue;
			}
			const int end = tagEnd(html, i);
			const QRegularExpressionMatch m = TAG_NAME.match(html.mid(i, end < 0 ? -1 : end - i + 1));
			if (end < 0 || !m.hasMatch()) {
				if (end >= 0 && (html.mid(i, 2) == QLatin1String("<!") || html.mid(i, 2) == QLatin1String("<?"))) {
					i = end + 1;		// doctype or processing instruction
					continue;
				}
				out += "&lt;";
				++i;
				continue;
			}
			const bool closing = !m.captured(1).isEmpty();
			const QString tag = m.captured(2).toLower();
			if (!closing && droppedElements().contains(tag)) {
				const QRegularExpression closeTag("</\\s*" + tag + "\\s*>", QRegularExpression::CaseInsensitiveOption);
				const QRegularExpressionMatch close = closeTag.match(html, end + 1);
				i = close.hasMatch() ? close.capturedEnd() : html.size();
				continue;
			}
			if (keptTags().contains(tag)) {
				if (closing) {
					if (!isVoid(tag))
						out += "</" + tag + ">";
				}
				else {
					QString attributeText = html.mid(i + m.capturedLength(), end - i - m.capturedLength());
					if (attributeText.endsWith('/'))
						attributeText.chop(1);
					out += openingTag(tag, attributeText);
				}
			}
			i = end + 1;
		}
		else if (c == '&') {
			const QRegularExpressionMatch m = ENTITY.match(html.mid(i, 40));
			if (m.hasMatch()) {
				out += m.captured(0);
				i += m.capturedLength();
			}
			else {
				out += "&amp;";
				++i;
			}
		}
		else if (c == '>') {
			out += "&gt;";
			++i;
		}
		else {
			out += c;
			++i;
		}
	}
	return out;
}

/*
 * Reads a workbook file back for tests. Each package part is piped out through `unzip -p`, and
 * elements and attributes are picked out of the XML by plain string searches. The constructor
 * caches every sheet's XML, the shared strings and the style lists. Cell, text and style lookups
 * then only index these cached strings. A cell's `s` attribute indexes the cellXfs list, and that
 * xf's fontId, fillId and borderId attributes index the fonts, fills and borders lists.
 */
#include "xlsx_reader.h"

#include <cstdio>
#include <regex>
#include <stdexcept>

namespace volpe::test {

namespace {

// Closes the quote, adds an escaped quote and reopens for each embedded quote, e.g. it's becomes
// 'it'\''s'.
std::string shell_quote(const std::string& s) {
    std::string q = "'";
    for (char c : s) {
        if (c == '\'')
            q += "'\\''";
        else
            q += c;
    }
    return q + "'";
}

// The position just after the tag name `tag` opens, at or after `da`, so that "<font" does not match
// "<fonts".
std::size_t apertura(const std::string& xml, std::string_view tag, std::size_t da) {
    const std::string aperto = "<" + std::string(tag);
    for (std::size_t p = xml.find(aperto, da); p != std::string::npos; p = xml.find(aperto, p + 1)) {
        // Past the end of the text the next character counts as '>', so a name ending the text
        // still matches.
        const char dopo = p + aperto.size() < xml.size() ? xml[p + aperto.size()] : '>';
        if (dopo == ' ' || dopo == '>' || dopo == '/')
            return p;
    }
    return std::string::npos;
}

// The whole element starting at `p`.
std::string elemento_da(const std::string& xml, std::string_view tag, std::size_t p) {
    const std::size_t fine_tag = xml.find('>', p);
    // A self-closing element has no closing tag and ends at its first '>'.
    if (xml[fine_tag - 1] == '/')
        return xml.substr(p, fine_tag + 1 - p);
    const std::string chiusura = "</" + std::string(tag) + ">";
    const std::size_t fine = xml.find(chiusura, fine_tag);
    return xml.substr(p, fine + chiusura.size() - p);
}

} // namespace

std::vector<std::string> elementi(const std::string& xml, std::string_view contenitore,
                                  std::string_view tag) {
    std::vector<std::string> v;
    const std::size_t p = apertura(xml, contenitore, 0);
    if (p == std::string::npos)
        return v;
    const std::string dentro = elemento_da(xml, contenitore, p);
    // Starting at 1 skips the container's own opening tag.
    for (std::size_t q = apertura(dentro, tag, 1); q != std::string::npos;) {
        std::string e = elemento_da(dentro, tag, q);
        // The next search starts after the whole element just taken, so tags nested inside it are
        // not listed separately.
        q = apertura(dentro, tag, q + e.size());
        v.push_back(std::move(e));
    }
    return v;
}

std::string attributo(const std::string& elemento, std::string_view nome) {
    // The leading space and `="` keep "Id" from matching inside "fontId". Only a match before the
    // first '>' counts, e.g. `<xf fontId="2" fillId="0">` with "fillId" gives "0".
    const std::string cerca = " " + std::string(nome) + "=\"";
    const std::size_t fine_tag = elemento.find('>');
    const std::size_t p = elemento.find(cerca);
    if (p == std::string::npos || p > fine_tag)
        return {};
    const std::size_t inizio = p + cerca.size();
    return elemento.substr(inizio, elemento.find('"', inizio) - inizio);
}

XlsxLetto::XlsxLetto(const std::filesystem::path& file) : file_(file) {
    // The bound is evaluated again on each pass. Sheet i is read from sheet<i>.xml, so parts must
    // be numbered in the workbook's sheet order.
    for (std::size_t i = 1; i <= fogli().size(); ++i)
        fogli_xml_.push_back(parte("xl/worksheets/sheet" + std::to_string(i) + ".xml"));
    stringhe_ = elementi(parte("xl/sharedStrings.xml"), "sst", "si");
    stili_ = parte("xl/styles.xml");
    xf_ = elementi(stili_, "cellXfs", "xf");
    caratteri_ = elementi(stili_, "fonts", "font");
    riempimenti_ = elementi(stili_, "fills", "fill");
    bordi_ = elementi(stili_, "borders", "border");
}

std::string XlsxLetto::parte(std::string_view nome) const {
    const std::string comando =
        "unzip -p " + shell_quote(file_.string()) + " " + shell_quote(std::string(nome));
    FILE* p = popen(comando.c_str(), "r");
    // Only a command that cannot start throws; pclose's status is not checked.
    if (!p)
        throw std::runtime_error("unzip");
    std::string out;
    char buf[65536];
    for (std::size_t n; (n = fread(buf, 1, sizeof buf, p)) > 0;)
        out.append(buf, n);
    pclose(p);
    return out;
}

std::vector<std::string> XlsxLetto::fogli() const {
    std::vector<std::string> nomi;
    for (const std::string& s : elementi(parte("xl/workbook.xml"), "sheets", "sheet"))
        nomi.push_back(attributo(s, "name"));
    return nomi;
}

CellaLetta XlsxLetto::cella(int foglio, std::string_view riferimento) const {
    const std::string& xml = fogli_xml_.at(foglio - 1);
    // The closing quote keeps "A1" from matching "A10". The reference must be the first attribute.
    const std::string cerca = "<c r=\"" + std::string(riferimento) + "\"";
    const std::size_t p = xml.find(cerca);
    CellaLetta c;
    if (p == std::string::npos)
        return c;
    const std::string e = elemento_da(xml, "c", p);
    c.presente = true;
    c.tipo = attributo(e, "t");
    const std::string s = attributo(e, "s");
    // No `s` attribute means style 0, the first xf.
    c.stile = s.empty() ? 0 : std::stoi(s);
    const std::size_t v = e.find("<v>");
    if (v != std::string::npos)
        c.valore = e.substr(v + 3, e.find("</v>") - v - 3);
    return c;
}

std::string XlsxLetto::stringa_xml(int foglio, std::string_view riferimento) const {
    const CellaLetta c = cella(foglio, riferimento);
    // Any other cell, missing ones included, gives "". The value is a 0-based index into the <si>
    // list, so <v>3</v> selects the fourth.
    if (c.tipo != "s")
        return {};
    return stringhe_.at(std::stoul(c.valore));
}

std::string XlsxLetto::testo(int foglio, std::string_view riferimento) const {
    const std::string si = stringa_xml(foglio, riferimento);
    std::string t;
    // Joins every <t> in order, so rich-text runs come out as one string. Entities stay as
    // written.
    static const std::regex kT("<t[^>]*>([^<]*)</t>");
    for (std::sregex_iterator it(si.begin(), si.end(), kT), fine; it != fine; ++it)
        t += (*it)[1].str();
    return t;
}

StileLetto XlsxLetto::stile_indice(int indice) const {
    StileLetto s;
    s.xf = xf_.at(indice);
    s.carattere = caratteri_.at(std::stoul(attributo(s.xf, "fontId")));
    s.riempimento = riempimenti_.at(std::stoul(attributo(s.xf, "fillId")));
    s.bordo = bordi_.at(std::stoul(attributo(s.xf, "borderId")));
    const std::string id = attributo(s.xf, "numFmtId");
    // When several numFmt entries share the id, the last one wins. An id with no entry leaves
    // formato empty.
    for (const std::string& f : elementi(stili_, "numFmts", "numFmt"))
        if (attributo(f, "numFmtId") == id)
            s.formato = attributo(f, "formatCode");
    return s;
}

StileLetto XlsxLetto::stile(int foglio, std::string_view riferimento) const {
    // A missing cell has stile 0 and so gets the first xf.
    return stile_indice(cella(foglio, riferimento).stile);
}

} // namespace volpe::test

"""See-also names: each is the header name of a topic in one of the two volumes."""
import re

RULE = "references"

# Every see-also name has its topic, so a name without one is an error; --lenient-references
# only lists them (for a batch of new topics that cites names still being written).
MISSING_TOPIC_IS_ERROR = True


def check(checked, all_volumes, report, strict=MISSING_TOPIC_IS_ERROR):
    names = {}
    for volume in all_volumes:
        for t in volume.topics:
            if t.name:
                names.setdefault(t.name.lower(), t.name)
    missing = 0
    for volume in checked:
        for t in volume.topics:
            section = t.section("См. также")
            if not section:
                continue
            lines = [(no, l) for no, l in section[1] if l]
            if len(lines) != 1:
                report.error(t.path, section[0], RULE, "%s: the see-also names stand on one line" % t.name)
            for no, line in lines:
                for ref in line.strip().split(", "):
                    if not re.match(r"^[A-Za-z_][A-Za-z0-9_]*$", ref):
                        report.error(t.path, no, RULE, "%s: see-also name '%s' (names separated by ', ')" % (t.name, ref))
                        continue
                    spelled = names.get(ref.lower())
                    if spelled == ref:
                        continue
                    if spelled:
                        report.error(t.path, no, RULE, "%s: see-also name %s is spelled %s in its topic"
                                     % (t.name, ref, spelled))
                        continue
                    missing += 1
                    text = "%s: see-also name %s has no topic in either volume" % (t.name, ref)
                    if strict:
                        report.error(t.path, no, RULE, text)
                    else:
                        report.note(t.path, no, RULE, text)
    return missing

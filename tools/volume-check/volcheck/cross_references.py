"""See-also names: each is the header name of a topic in one of the two volumes."""
import re

RULE = "references"

# Names without a topic are listed but do not fail the check until the volumes cover them;
# set this to True (or pass --strict-references) to make each one an error.
MISSING_TOPIC_IS_ERROR = False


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

"""What the checks of written RIB files share: reading the file and telling
the problems found."""


def rib_lines(path):
    """The file's lines without their surrounding blanks."""
    with open(path, encoding='utf-8') as rib:
        return [line.strip() for line in rib]


def report(problems):
    """Prints each problem on a line of its own; the exit status, 1 for any."""
    for problem in problems:
        print(problem)
    return 1 if problems else 0

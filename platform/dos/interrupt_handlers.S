# The interrupt handlers the run installs, as addresses in the program's one segment.

        .code16
        .text

# Ctrl-C (INT 23h): returning by IRET tells the system to carry on.
        .globl  ctrlCHandler
ctrlCHandler:
        iret

# Overflow (INT 04h) is a trap: the instruction after INTO simply goes on.
        .globl  overflowHandler
overflowHandler:
        iret

# Critical error (INT 24h), such as a printer that is off: the answer in AL goes back to the
# system, which then fails the call (3), or ignores the error (0) before MS-DOS 3.1. Where the
# system does not allow a call to fail it would end the program instead, so the error is then
# ignored if that is allowed. DS is the system's here, so the answer is read through CS.
        .globl  criticalErrorHandler
criticalErrorHandler:
        movb    %cs:criticalErrorReply, %al
        testb   $0x08, %ah              # fail allowed
        jnz     1f
        testb   $0x20, %ah              # ignore allowed
        jz      1f
        xorb    %al, %al
1:
        iret

# Divide error (INT 00h) would return to the faulting instruction and fault again, so it ends
# the run instead, after putting back what the run changed. The run never divides by zero.
        .globl  divideErrorHandler
divideErrorHandler:
        cli
        mov     %cs, %ax
        mov     %ax, %ds
        mov     %ax, %es
        mov     %ax, %ss
        movl    $__stack_top, %esp
        sti
        cld
        calll   dosAbandonRun
        movw    $0x4CFF, %ax
        int     $0x21

        .section .note.GNU-stack, "", @progbits
